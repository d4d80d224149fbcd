#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "core/pieces.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/keyboard_play.h"

namespace orvane::test {
namespace {

// A board window of its own, shown and active so that it takes the keyboard.
class Board {
public:
    Board() : m_window(std::make_unique<BoardWindow>(m_app.context, m_navigator))
    {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        m_window->activateWindow();
        m_window->prepareToShow();
    }

    BoardWindow& window() const { return *m_window; }
    GameState& state() { return m_app.state; }
    QStringList takeMessages() { return std::exchange(m_app.messages.messages, {}); }
    QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::string journal() const { return test::readBytes(m_app.state.journal.path); }
    std::vector<QImage> pictures() const
    {
        std::vector<QImage> shown;
        for (int n = 0; n < kBoardCells; ++n)
            shown.push_back(m_window->cell(n)->picture().toImage());
        return shown;
    }

    // The keyboard, as a player presses it: to the widget that has the focus.
    void press(int key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
    }
    int cursor() const { return m_window->keyboard().cursor(); }
    // Walks the cursor to a cell with the arrow keys.
    void cursorTo(int cell)
    {
        while (rowOf(cursor()) < rowOf(cell))
            press(Qt::Key_Up);
        while (rowOf(cursor()) > rowOf(cell))
            press(Qt::Key_Down);
        while (columnOf(cursor()) < columnOf(cell))
            press(Qt::Key_Right);
        while (columnOf(cursor()) > columnOf(cell))
            press(Qt::Key_Left);
        ASSERT_EQ(cursor(), cell);
    }
    // Tabs from Start Game to the board.
    void focusBoard()
    {
        button("startGameButton")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), m_window->cell(cursor()));
    }
    void keyboardDrop(int source, int target)
    {
        cursorTo(source);
        press(Qt::Key_Space);
        cursorTo(target);
        press(Qt::Key_Return);
    }
    void pressButton(const char* name)
    {
        button(name)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }

private:
    TestApp m_app;
    NullNavigator m_navigator;
    std::unique_ptr<BoardWindow> m_window;
};

// One short game: a move each, a capture in two drops, a capture onto the far
// row and the crowning of that man by a drop of an empty cell on itself, then
// Cancel Last Move.
const std::pair<int, int> kGame[] = {
    {9, 27},   // Yellow man
    {54, 36},  // White man
    {27, 36},  // Yellow takes the White man...
    {36, 45},  // ...and goes on to the free square beyond
    {11, 59},  // Yellow onto the White man on the far row
    {18, 18},  // an empty B square dropped on itself crowns the man on 59
};

TEST(KeyboardPlay, AGameByKeysAloneLeavesTheJournalAndPicturesOfTheSameGameByMouse)
{
    Board byMouse;
    click(byMouse.window(), "startGameButton");
    for (const auto& [source, target] : kGame)
        ASSERT_TRUE(drag(byMouse.window(), source, target));
    click(byMouse.window(), "cancelLastMoveButton");

    Board byKeys;
    byKeys.pressButton("startGameButton");
    byKeys.focusBoard();
    // A lift that Escape puts down moves nothing.
    byKeys.cursorTo(13);
    byKeys.press(Qt::Key_Space);
    EXPECT_EQ(byKeys.window().keyboard().lifted(), 13);
    byKeys.press(Qt::Key_Escape);
    EXPECT_FALSE(byKeys.window().keyboard().lifted());
    for (const auto& [source, target] : kGame) {
        SCOPED_TRACE(::testing::Message() << source << " to " << target);
        byKeys.keyboardDrop(source, target);
    }
    EXPECT_EQ(byKeys.state().table.pieceCode[59], CellValue::fromNumber(kYellowKingB));
    byKeys.pressButton("cancelLastMoveButton");

    EXPECT_EQ(byKeys.takeMessages(), byMouse.takeMessages());
    EXPECT_FALSE(byKeys.journal().empty());
    EXPECT_EQ(byKeys.journal(), byMouse.journal());
    EXPECT_TRUE(byKeys.pictures() == byMouse.pictures());
    EXPECT_EQ(byKeys.state().table.pieceCode, byMouse.state().table.pieceCode);
    EXPECT_EQ(byKeys.state().table.imageName, byMouse.state().table.imageName);
}

TEST(KeyboardPlay, ArrowsMoveTheCursorWithoutWrappingAndHomeAndEndGoToTheRowsEnds)
{
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {"UpGoesTowardWhite", 9, Qt::Key_Up, 17},
        {"DownGoesTowardYellow", 9, Qt::Key_Down, 1},
        {"LeftGoesLeft", 9, Qt::Key_Left, 8},
        {"RightGoesRight", 9, Qt::Key_Right, 10},
        {"NoWrapAtTheLeftEdge", 8, Qt::Key_Left, 8},
        {"NoWrapAtTheRightEdge", 15, Qt::Key_Right, 15},
        {"NoWrapAtTheTop", 60, Qt::Key_Up, 60},
        {"NoWrapAtTheBottom", 3, Qt::Key_Down, 3},
        {"HomeGoesToTheRowsStart", 29, Qt::Key_Home, 24},
        {"EndGoesToTheRowsEnd", 29, Qt::Key_End, 31},
    };
    Board board;
    board.pressButton("startGameButton");
    board.focusBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board.cursorTo(c.from);
        board.press(c.key);
        EXPECT_EQ(board.cursor(), c.to);
        EXPECT_EQ(QApplication::focusWidget(), board.window().cell(c.to));
    }
}

TEST(KeyboardPlay, TheBoardIsOneStopInTheTabOrderAndLeavingItPutsALiftedPieceDown)
{
    Board board;
    board.pressButton("startGameButton");
    board.button("cancelLastMoveButton")->setFocus(Qt::TabFocusReason);
    board.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), board.window().cell(board.cursor()));
    board.cursorTo(12);
    board.press(Qt::Key_Space);
    ASSERT_EQ(board.window().keyboard().lifted(), 12);
    EXPECT_TRUE(board.window().cell(12)->isLifted());

    board.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), board.button("whiteWinButton"));
    EXPECT_FALSE(board.window().keyboard().lifted()) << "leaving the board puts the piece down";
    EXPECT_FALSE(board.window().cell(12)->isLifted());
    board.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), board.button("yellowWinButton"));
    board.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), board.button("resetCounterButton"));
    board.press(Qt::Key_Backtab);
    board.press(Qt::Key_Backtab);
    board.press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), board.window().cell(12)) << "back to the cursor cell";
    EXPECT_EQ(board.state().table.pieceCode[12], CellValue::fromNumber(kYellowManR));
}

// What a screen reader reads of the cells. (Offscreen, Qt sends no
// accessibility events; the system test screen_reader_follows_play follows them through
// AT-SPI on a real display.)
TEST(KeyboardPlay, AScreenReaderReadsTheCursorCellTheLiftAndARefusedDrop)
{
    Board board;
    board.pressButton("startGameButton");
    board.focusBoard();
    BoardCell* cell9 = board.window().cell(9);
    board.cursorTo(9);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(cell9);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Cell 9: Yellow man");
    EXPECT_TRUE(reader->state().focused);

    board.press(Qt::Key_Space);
    EXPECT_EQ(reader->text(QAccessible::Description), KeyboardPlay::kLiftedDescription);
    EXPECT_TRUE(reader->state().selected);

    // Onto a Yellow man of its own side: no move.
    BoardCell* cell11 = board.window().cell(11);
    board.cursorTo(11);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(cell11)->state().focused);
    EXPECT_FALSE(reader->state().focused);
    board.press(Qt::Key_Return);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cell11)->text(QAccessible::Description),
              KeyboardPlay::kNotMovedDescription);
    EXPECT_FALSE(reader->state().selected);
    EXPECT_EQ(reader->text(QAccessible::Description), "");

    // A move: the cell moved to says what now stands on it.
    board.keyboardDrop(9, 18);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(board.window().cell(18))->text(QAccessible::Name),
        "Cell 18: Yellow man");
    EXPECT_EQ(reader->text(QAccessible::Name), "Cell 9: empty");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board.window().cell(18))
                  ->text(QAccessible::Description),
              "");
}

TEST(KeyboardPlay, NothingIsLiftedWhileTheCellsAreHidden)
{
    Board board;  // the load step hides every cell until Start Game
    board.button("cancelLastMoveButton")->setFocus(Qt::TabFocusReason);
    board.press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), board.window().cell(board.cursor()));
    EXPECT_FALSE(board.window().keyboard().lifted());
}

}  // namespace
}  // namespace orvane::test

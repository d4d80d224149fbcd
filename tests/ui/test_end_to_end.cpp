// Whole games through the real windows: the frame's menus, the board window's
// buttons and drops delivered as real drag-and-drop events.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/main_frame.h"

namespace orvane::test {
namespace {

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<MainFrame>(m_app.context);
        m_frame->show();
        menu("startAction")->trigger();
        m_board = qobject_cast<BoardWindow*>(m_frame->loadedWindow(WindowId::BoardWindow));
        ASSERT_NE(m_board, nullptr);
    }

    QAction* menu(const char* name) const
    {
        QAction* action = m_frame->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    std::int64_t code(int cell) const { return m_app.state.table.pieceCode[cell].numberOrZero(); }
    std::string name(int cell) const { return m_app.state.table.imageName[cell].textOrEmpty(); }

    std::size_t journalLineCount() const
    {
        return test::journalLinesOf(m_app.state.journal.path).size();
    }

    void expectCellsShowTheirNames() const
    {
        test::expectCellsShowTheirNames(*m_board, m_app.state, m_app.context.programFolder);
    }

    TestApp m_app;
    std::unique_ptr<MainFrame> m_frame;
    BoardWindow* m_board = nullptr;
};

TEST_F(EndToEndTest, AGameWithMovesACaptureACrowningAndCancel)
{
    click(*m_board, "startGameButton");  // Start Game
    EXPECT_EQ(journalLineCount(), 16u);
    expectCellsShowTheirNames();

    ASSERT_TRUE(drag(*m_board, 9, 18));  // a Yellow man forward
    EXPECT_EQ(code(9), kEmpty);
    EXPECT_EQ(code(18), kYellowManB);
    EXPECT_EQ(journalLineCount(), 24u);

    ASSERT_TRUE(drag(*m_board, 54, 45));  // White answers
    ASSERT_TRUE(drag(*m_board, 18, 27));
    ASSERT_TRUE(drag(*m_board, 45, 36));

    // Yellow takes the White man on 36 in two drags: onto it, then beyond.
    ASSERT_TRUE(drag(*m_board, 27, 36));
    EXPECT_EQ(code(36), kYellowManB);
    ASSERT_TRUE(drag(*m_board, 36, 45));
    EXPECT_EQ(code(36), kEmpty);
    EXPECT_EQ(code(45), kYellowManB);

    // Onto the far row by taking the White man on 63; he is crowned by the
    // next drag on a B square, which moves nothing itself.
    ASSERT_TRUE(drag(*m_board, 45, 63));
    EXPECT_EQ(code(63), kYellowManB);
    const std::size_t linesBeforeCrowning = journalLineCount();
    ASSERT_TRUE(drag(*m_board, 0, 0));
    EXPECT_EQ(code(63), kYellowKingB);
    EXPECT_EQ(name(63), "YellowBK.bmp");
    EXPECT_EQ(m_app.messages.beeps, 1);
    EXPECT_EQ(journalLineCount(), linesBeforeCrowning);
    expectCellsShowTheirNames();

    // The last two records were both drops of a Yellow man on a B square, so
    // one click takes both back: the king's cell gets its White man again.
    click(*m_board, "cancelLastMoveButton");
    EXPECT_EQ(code(63), kWhiteManB);
    EXPECT_EQ(code(45), kEmpty);
    EXPECT_EQ(code(36), kYellowManB);
    EXPECT_TRUE(m_app.messages.messages.isEmpty());
    expectCellsShowTheirNames();
}

TEST_F(EndToEndTest, ClosingTheBoardKeepsTheStateAndReopeningLaysTheBoardOutAgain)
{
    click(*m_board, "startGameButton");
    ASSERT_TRUE(drag(*m_board, 9, 18));
    menu("exitAction")->trigger();  // the board window's own Exit
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_frame->loadedWindow(WindowId::BoardWindow), nullptr);
    EXPECT_EQ(m_app.state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(name(18), "YellowB.bmp");

    menu("startAction")->trigger();
    m_board = qobject_cast<BoardWindow*>(m_frame->loadedWindow(WindowId::BoardWindow));
    ASSERT_NE(m_board, nullptr);
    EXPECT_EQ(code(18), kEmpty);  // the load step put the starting position back
    EXPECT_EQ(code(9), kYellowManB);
    EXPECT_FALSE(m_board->cell(9)->isVisible());
}

}  // namespace
}  // namespace orvane::test

// What a screen reader hears from the board window, and how the cells draw
// their pictures on high-density screens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>

#include "core/pieces.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

TEST(PieceDescriptionTest, SaysWhatStandsOnACellShowingAnImage)
{
    const struct {
        const char* image;
        const char* description;
    } cases[] = {
        {"board3.bmp", "empty"},
        {"board2.bmp", "empty"},
        {"YellowB.bmp", "Yellow man"},
        {"YellowR.bmp", "Yellow man"},
        {"WhiteB.bmp", "White man"},
        {"WhiteR.bmp", "White man"},
        {"YellowBK.bmp", "Yellow king"},
        {"YellowRK.bmp", "Yellow king"},
        {"WhiteBk.bmp", "White king"},
        {"WhiteRK.bmp", "White king"},
        // The name crowning stores, and names in any other letter case.
        {"WhiteRk.bmp", "White king"},
        {"YELLOWB.BMP", "Yellow man"},
        // Nothing to say about names that are not the game's pictures.
        {"", ""},
        {"YellowB", ""},
        {"board1.bmp", ""},
        {"../board3.bmp", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        EXPECT_EQ(pieceDescription(c.image), c.description);
    }
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return QStringLiteral("<no accessible interface>");
    return accessible->text(QAccessible::Name);
}

class BoardAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_board = std::make_unique<BoardWindow>(m_app.context, m_navigator);
        m_board->show();
        m_board->prepareToShow();
    }
    template <typename T>
    T* control(const char* name) const
    {
        return test::control<T>(*m_board, name);
    }
    QString cellName(int n) const { return accessibleName(m_board->cell(n)); }
    static QString expected(int n, const char* what)
    {
        return QStringLiteral("Cell %1: %2").arg(n).arg(QString::fromLatin1(what));
    }

    TestApp m_app;
    NullNavigator m_navigator;
    std::unique_ptr<BoardWindow> m_board;
};

TEST_F(BoardAccessibilityTest, EveryBoardCellSaysItsNumberAndPieceAfterStartGame)
{
    click(*m_board, "startGameButton");
    for (int n = 0; n < kBoardCells; ++n) {
        SCOPED_TRACE(n);
        const char* what = n < 16 ? "Yellow man" : n >= 48 ? "White man" : "empty";
        EXPECT_EQ(cellName(n), expected(n, what));
    }
    for (int n = kBoardCells; n < kPictureCells; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cellName(n), QString());
    }
}

TEST_F(BoardAccessibilityTest, BothCellsOfAMoveAreRenamedAndCancelNamesThemBack)
{
    click(*m_board, "startGameButton");
    m_board->dropOnCell(18, 9);
    EXPECT_EQ(cellName(9), expected(9, "empty"));
    EXPECT_EQ(cellName(18), expected(18, "Yellow man"));

    // A capture: the White man on 54 takes the Yellow man on 18.
    m_board->dropOnCell(18, 54);
    EXPECT_EQ(cellName(54), expected(54, "empty"));
    EXPECT_EQ(cellName(18), expected(18, "White man"));

    click(*m_board, "cancelLastMoveButton");
    EXPECT_EQ(cellName(54), expected(54, "White man"));
    EXPECT_EQ(cellName(18), expected(18, "Yellow man"));
    EXPECT_TRUE(m_app.messages.messages.isEmpty())
        << m_app.messages.messages.join('\n').toStdString();
}

TEST_F(BoardAccessibilityTest, ACrownedManIsCalledAKing)
{
    // Each man takes the opposing man on its far row, and the next drop on
    // that colour of square (the cell dropped on itself) crowns it.
    const struct {
        const char* what;
        int from;
        int farCell;
        const char* king;
    } cases[] = {
        {"Yellow on a B square", 9, 57, "Yellow king"},
        {"Yellow on an R square", 8, 56, "Yellow king"},
        {"White on a B square", 48, 0, "White king"},
        {"White on an R square, stored as WhiteRk.bmp", 49, 1, "White king"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(*m_board, "startGameButton");
        m_board->dropOnCell(c.farCell, c.from);
        const char* man = c.from < 16 ? "Yellow man" : "White man";
        ASSERT_EQ(cellName(c.farCell), expected(c.farCell, man));
        m_board->dropOnCell(c.farCell, c.farCell);
        EXPECT_EQ(cellName(c.farCell), expected(c.farCell, c.king));
        EXPECT_EQ(cellName(c.from), expected(c.from, "empty"));
    }
}

TEST_F(BoardAccessibilityTest, ScoreBoardNamesSayWhoseTallyAndButtonItIs)
{
    click(*m_board, "startGameButton");
    const struct {
        const char* control;
        const char* name;
    } named[] = {
        {"startGameButton", "Start Game"},
        {"cancelLastMoveButton", "Cancel Last Move"},
        {"resetCounterButton", "Reset Counter"},
        {"scoreBoard", "Score Board"},
        {"whiteCaption", "White"},
        {"yellowCaption", "Yellow"},
        {"whiteWinButton", "Win for White"},
        {"yellowWinButton", "Win for Yellow"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(accessibleName(control<QWidget>(c.control)), QString::fromLatin1(c.name));
    }

    auto* white = control<QLabel>("whiteTally");
    auto* yellow = control<QLabel>("yellowTally");
    EXPECT_EQ(accessibleName(white), "White wins: 0");
    EXPECT_EQ(accessibleName(yellow), "Yellow wins: 0");

    click(*m_board, "whiteWinButton");
    click(*m_board, "whiteWinButton");
    click(*m_board, "whiteWinButton");
    click(*m_board, "yellowWinButton");
    EXPECT_EQ(white->text(), "3");
    EXPECT_EQ(accessibleName(white), "White wins: 3");
    EXPECT_EQ(accessibleName(yellow), "Yellow wins: 1");

    click(*m_board, "resetCounterButton");
    EXPECT_EQ(accessibleName(white), "White wins: 0");
    EXPECT_EQ(accessibleName(yellow), "Yellow wins: 0");
}

TEST_F(BoardAccessibilityTest, DenseScreensShowThePictureDrawnForTheirScale)
{
    click(*m_board, "startGameButton");
    const ImageLoader loader(test::diskFiles(), m_app.context.programFolder);
    const QImage source = loader.load("YellowB.bmp").value().toImage();
    ASSERT_EQ(source.size(), QSize(32, 32));
    BoardCell* cell = m_board->cell(9);
    const QDir folder(toText(m_app.context.programFolder));

    // At each scale the game draws its pictures for, every pixel of the cell
    // is the drawing's, as the file holds it; enlarging the 32 pixels would
    // give other pixels.
    const struct {
        qreal ratio;
        const char* drawing;
        int side;
    } drawn[] = {
        {1.25, "YellowB-125.bmp", 40}, {1.5, "YellowB-150.bmp", 48}, {2, "YellowB-200.bmp", 64}};
    for (const auto& scale : drawn) {
        SCOPED_TRACE(scale.ratio);
        const QImage drawing(folder.filePath(scale.drawing));
        ASSERT_EQ(drawing.size(), QSize(scale.side, scale.side));
        const QImage shown = renderedAt(cell, scale.ratio);
        EXPECT_EQ(differingPixels(shown, drawing, scale.side), 0)
            << "of " << scale.side * scale.side << " pixels";
        const QImage enlarged =
            source.scaled(scale.side, scale.side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GT(differingPixels(shown, enlarged, scale.side), scale.side * scale.side / 10);
    }

    // At other scales, the 32 pixels are enlarged pixel by pixel, never smoothed.
    for (const qreal ratio : {1.0, 1.75, 3.0}) {
        SCOPED_TRACE(ratio);
        const int side = static_cast<int>(32 * ratio);
        const QImage crisp =
            source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(differingPixels(renderedAt(cell, ratio), crisp, side), 0)
            << "of " << side * side << " pixels";
    }
}

}  // namespace
}  // namespace orvane::test

#include <gtest/gtest.h>

#include <string>

#include "core/board_setup.h"
#include "core/game_state.h"
#include "journal/cell_value.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// What stands on a cell at the start, as the starting position of
// board_diagram.h draws it: the square's colour, the piece code and the
// picture. The letters' codes and pictures are spelled out here rather than
// taken from the game's table of pictures.
struct StartSquare {
    int color;
    int code;
    std::string image;
};

StartSquare startOf(int cell)
{
    struct Legend {
        char letter;
        bool onB;
        int code;
        const char* image;
    };
    static constexpr Legend kLegend[] = {
        {'.', true, 0, "board3.bmp"},  {'.', false, 0, "board2.bmp"},
        {'y', true, 1, "YellowB.bmp"}, {'y', false, 5, "YellowR.bmp"},
        {'w', true, 2, "WhiteB.bmp"},  {'w', false, 6, "WhiteR.bmp"},
    };
    const char letter = lettersOf(kStartingPosition)[cell];
    // B squares where row and column are both even or both odd, cell 0 one of them.
    const bool onB = (rowOf(cell) + columnOf(cell)) % 2 == 0;
    for (const Legend& l : kLegend)
        if (l.letter == letter && l.onB == onB)
            return {onB ? 5 : 10, l.code, l.image};
    ADD_FAILURE() << "no start piece " << letter << " on cell " << cell;
    return {};
}

// Its 71 entries a column are checked where the table is declared.
TEST(SquareTable, EveryTableStartsUnset)
{
    GameState state;
    for (int i = 0; i < kTableEntries; ++i) {
        EXPECT_TRUE(state.table.squareNo[i].isUnset()) << i;
        EXPECT_TRUE(state.table.squareColor[i].isUnset()) << i;
        EXPECT_TRUE(state.table.pieceCode[i].isUnset()) << i;
        EXPECT_TRUE(state.table.imageName[i].isUnset()) << i;
    }
    EXPECT_TRUE(state.fromSquare.isUnset());
    EXPECT_TRUE(state.toSquare.isUnset());
}

TEST(CellValue, NumberTextAndUnsetStayDistinct)
{
    const CellValue unset;
    const CellValue number = CellValue::fromNumber(5);
    const CellValue text = CellValue::fromText("5");
    EXPECT_NE(number, text);
    EXPECT_NE(number, unset);
    EXPECT_NE(text, unset);
    EXPECT_NE(CellValue::fromText(""), unset);
    EXPECT_NE(CellValue::fromNumber(0), unset);

    EXPECT_TRUE(number.isNumber());
    EXPECT_FALSE(number.isText());
    EXPECT_EQ(number.asNumber(), 5);
    EXPECT_TRUE(text.isText());
    EXPECT_FALSE(text.isNumber());
    EXPECT_EQ(text.asText(), "5");
    EXPECT_TRUE(unset.isUnset());
    EXPECT_FALSE(unset.isNumber());
    EXPECT_FALSE(unset.isText());
}

TEST(CellValue, CellIndexOfCountsUnsetAsCellZero)
{
    EXPECT_EQ(cellIndexOf(CellValue()), 0);
    for (int n : {0, 1, 9, 63, 69, 70})
        EXPECT_EQ(cellIndexOf(CellValue::fromNumber(n)), n) << n;
}

TEST(BoardGeometry, ColorsAlternateFromABSquareAtTheBottomLeft)
{
    struct Case {
        int cell;
        int row;
        int column;
        int color;
    };
    const Case cases[] = {
        {0, 0, 0, 5},  {1, 0, 1, 10},  {7, 0, 7, 10},  {8, 1, 0, 10}, {9, 1, 1, 5},
        {18, 2, 2, 5}, {21, 2, 5, 10}, {56, 7, 0, 10}, {57, 7, 1, 5}, {63, 7, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(rowOf(c.cell), c.row);
        EXPECT_EQ(columnOf(c.cell), c.column);
        EXPECT_EQ(colorOf(c.cell), c.color);
    }
}

// A board cell's square number, colour and piece code as the start sets them.
void expectStartEntries(const SquareTable& table, int n, const StartSquare& start)
{
    EXPECT_EQ(table.squareNo[n], CellValue::fromNumber(n));
    EXPECT_EQ(table.squareColor[n], CellValue::fromNumber(start.color));
    EXPECT_EQ(table.pieceCode[n], CellValue::fromNumber(start.code));
}

using BoardSetup = CoreTest;

TEST_F(BoardSetup, LoadStepSetsTheStartingPositionAndHidesTheCells)
{
    loadBoard(state, view);
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const StartSquare start = startOf(n);
        expectStartEntries(state.table, n, start);
        EXPECT_TRUE(state.table.imageName[n].isUnset());
        EXPECT_EQ(view.visible[n], false);
        EXPECT_EQ(view.shown[n], start.image);  // loaded while hidden
    }
    for (int e = 64; e <= 70; ++e) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(state.table.squareNo[e].isUnset());
        EXPECT_TRUE(state.table.squareColor[e].isUnset());
        EXPECT_TRUE(state.table.pieceCode[e].isUnset());
        EXPECT_TRUE(state.table.imageName[e].isUnset());
    }
    for (const auto& [cell, shown] : view.visibilityChanges)
        EXPECT_FALSE(shown) << "the load step shows cell " << cell;
    EXPECT_TRUE(state.fromSquare.isUnset());
    EXPECT_TRUE(state.toSquare.isUnset());
    EXPECT_FALSE(fs::exists(state.journal.path));
}

TEST_F(BoardSetup, StartGameShowsTheStartingPositionInTheTableAndOnScreen)
{
    loadBoard(state, view);
    view.forgetCalls();
    ASSERT_TRUE(startGame(state, view, diskFiles()));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.statusLine, "");
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const StartSquare start = startOf(n);
        expectStartEntries(state.table, n, start);
        EXPECT_EQ(state.table.imageName[n], CellValue::fromText(start.image));
        EXPECT_EQ(view.visible[n], true);
        EXPECT_EQ(view.loadsOf(n), std::vector<std::string>{start.image});
        EXPECT_EQ(view.shown[n], start.image);  // cleared before, not after
    }
    for (int n = 64; n < kPictureCells; ++n)
        EXPECT_FALSE(view.visible[n].value_or(false)) << "hidden cell " << n << " shown";
}

TEST_F(BoardSetup, StartGameFillsTheSpareEntriesWithTextCodesAndNumberColors)
{
    startFresh();
    for (int e : {64, 65, 67, 68, 69}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(state.table.pieceCode[e], CellValue::fromText("5"));
        EXPECT_EQ(state.table.squareColor[e], CellValue::fromNumber(5));
    }
    EXPECT_EQ(state.table.pieceCode[66], CellValue::fromText("10"));
    EXPECT_EQ(state.table.squareColor[66], CellValue::fromNumber(10));
    for (int e = 64; e <= 70; ++e) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(state.table.squareNo[e].isUnset());
        EXPECT_TRUE(state.table.imageName[e].isUnset());
    }
    EXPECT_TRUE(state.table.squareColor[70].isUnset());
    EXPECT_TRUE(state.table.pieceCode[70].isUnset());
}

TEST_F(BoardSetup, ReloadingTheWindowKeepsImageNamesAndTheLastMove)
{
    startFresh();
    drag(9, 18);
    loadBoard(state, view);

    EXPECT_EQ(state.table.pieceCode[9], CellValue::fromNumber(1));
    EXPECT_EQ(state.table.pieceCode[18], CellValue::fromNumber(0));
    EXPECT_EQ(state.table.imageName[9], CellValue::fromText("board3.bmp"));
    EXPECT_EQ(state.table.imageName[18], CellValue::fromText("YellowB.bmp"));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(18));
    EXPECT_EQ(state.table.pieceCode[66], CellValue::fromText("10"));
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(view.visible[n], false) << n;
}

TEST_F(BoardSetup, StartGameKeepsTheLastMoveCells)
{
    startFresh();
    drag(9, 17);  // refused, but it names the cells of the last drop
    ASSERT_TRUE(startGame(state, view, diskFiles()));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(17));
}

}  // namespace
}  // namespace orvane::test

#include <gtest/gtest.h>

#include <string>

#include "core/board_setup.h"
#include "core/cell_value.h"
#include "core/game_state.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// The starting position, top row of the board first: square letter and piece code.
constexpr const char* kStartRows[8] = {
    "R6 B2 R6 B2 R6 B2 R6 B2",  // row 7, cells 56..63
    "B2 R6 B2 R6 B2 R6 B2 R6",  // row 6
    "R0 B0 R0 B0 R0 B0 R0 B0",  // row 5
    "B0 R0 B0 R0 B0 R0 B0 R0",  // row 4
    "R0 B0 R0 B0 R0 B0 R0 B0",  // row 3
    "B0 R0 B0 R0 B0 R0 B0 R0",  // row 2
    "R5 B1 R5 B1 R5 B1 R5 B1",  // row 1
    "B1 R5 B1 R5 B1 R5 B1 R5",  // row 0, cells 0..7
};

struct StartSquare {
    int color;
    int code;
    std::string image;
};

StartSquare startOf(int cell)
{
    const char* entry = kStartRows[7 - cell / 8] + 3 * (cell % 8);
    const bool b = entry[0] == 'B';
    const int code = entry[1] - '0';
    const char* image = "";
    switch (code) {
        case 0:
            image = b ? "board3.bmp" : "board2.bmp";
            break;
        case 1:
            image = "YellowB.bmp";
            break;
        case 2:
            image = "WhiteB.bmp";
            break;
        case 5:
            image = "YellowR.bmp";
            break;
        case 6:
            image = "WhiteR.bmp";
            break;
    }
    return {b ? 5 : 10, code, image};
}

TEST(SquareTable, EveryTableHasSeventyOneEntriesAndStartsUnset)
{
    GameState state;
    EXPECT_EQ(state.table.squareNo.size(), 71u);
    EXPECT_EQ(state.table.squareColor.size(), 71u);
    EXPECT_EQ(state.table.pieceCode.size(), 71u);
    EXPECT_EQ(state.table.imageName.size(), 71u);
    for (int i = 0; i < 71; ++i) {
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

using BoardSetup = CoreTest;

TEST_F(BoardSetup, LoadStepSetsTheStartingPositionAndHidesTheCells)
{
    loadBoard(state, view);
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const StartSquare start = startOf(n);
        EXPECT_EQ(state.table.squareNo[n], CellValue::fromNumber(n));
        EXPECT_EQ(state.table.squareColor[n], CellValue::fromNumber(start.color));
        EXPECT_EQ(state.table.pieceCode[n], CellValue::fromNumber(start.code));
        EXPECT_TRUE(state.table.imageName[n].isUnset());
        EXPECT_EQ(view.visible[n], false);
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
    EXPECT_FALSE(fs::exists(state.journalPath));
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
        EXPECT_EQ(state.table.squareNo[n], CellValue::fromNumber(n));
        EXPECT_EQ(state.table.squareColor[n], CellValue::fromNumber(start.color));
        EXPECT_EQ(state.table.pieceCode[n], CellValue::fromNumber(start.code));
        EXPECT_EQ(state.table.imageName[n], CellValue::fromText(start.image));
        EXPECT_EQ(view.visible[n], true);
        EXPECT_EQ(view.loadsOf(n), std::vector<std::string>{start.image});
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

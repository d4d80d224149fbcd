#include <gtest/gtest.h>

#include <string>

#include "board/board_setup.h"
#include "board/cell_value.h"
#include "board/square_table.h"
#include "tests/core_fixture.h"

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
    int Color;
    int Code;
    std::string Image;
};

StartSquare StartOf(int cell)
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
    Module1 state;
    EXPECT_EQ(state.Table.SquareNo.size(), 71u);
    EXPECT_EQ(state.Table.SquareColor.size(), 71u);
    EXPECT_EQ(state.Table.PieceCode.size(), 71u);
    EXPECT_EQ(state.Table.ImageName.size(), 71u);
    for (int i = 0; i < 71; ++i) {
        EXPECT_TRUE(state.Table.SquareNo[i].IsUnset()) << i;
        EXPECT_TRUE(state.Table.SquareColor[i].IsUnset()) << i;
        EXPECT_TRUE(state.Table.PieceCode[i].IsUnset()) << i;
        EXPECT_TRUE(state.Table.ImageName[i].IsUnset()) << i;
    }
    EXPECT_TRUE(state.FromSquare.IsUnset());
    EXPECT_TRUE(state.ToSquare.IsUnset());
}

TEST(CellValue, NumberTextAndUnsetStayDistinct)
{
    const CellValue unset;
    const CellValue number = CellValue::Number(5);
    const CellValue text = CellValue::Text("5");
    EXPECT_NE(number, text);
    EXPECT_NE(number, unset);
    EXPECT_NE(text, unset);
    EXPECT_NE(CellValue::Text(""), unset);
    EXPECT_NE(CellValue::Number(0), unset);

    EXPECT_TRUE(number.IsNumber());
    EXPECT_FALSE(number.IsText());
    EXPECT_EQ(number.AsNumber(), 5);
    EXPECT_TRUE(text.IsText());
    EXPECT_FALSE(text.IsNumber());
    EXPECT_EQ(text.AsText(), "5");
    EXPECT_TRUE(unset.IsUnset());
    EXPECT_FALSE(unset.IsNumber());
    EXPECT_FALSE(unset.IsText());
}

TEST(CellValue, CellIndexOfCountsUnsetAsCellZero)
{
    EXPECT_EQ(CellIndexOf(CellValue()), 0);
    for (int n : {0, 1, 9, 63, 69, 70})
        EXPECT_EQ(CellIndexOf(CellValue::Number(n)), n) << n;
}

TEST(BoardGeometry, ColoursAlternateFromABSquareAtTheBottomLeft)
{
    struct Case {
        int Cell;
        int Row;
        int Column;
        int Color;
    };
    const Case cases[] = {
        {0, 0, 0, 5},  {1, 0, 1, 10},  {7, 0, 7, 10},  {8, 1, 0, 10}, {9, 1, 1, 5},
        {18, 2, 2, 5}, {21, 2, 5, 10}, {56, 7, 0, 10}, {57, 7, 1, 5}, {63, 7, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell);
        EXPECT_EQ(RowOf(c.Cell), c.Row);
        EXPECT_EQ(ColumnOf(c.Cell), c.Column);
        EXPECT_EQ(ColorOf(c.Cell), c.Color);
    }
}

using BoardSetup = CoreTest;

TEST_F(BoardSetup, LoadStepSetsTheStartingPositionAndHidesTheCells)
{
    LoadBoard(State, View);
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const StartSquare start = StartOf(n);
        EXPECT_EQ(State.Table.SquareNo[n], CellValue::Number(n));
        EXPECT_EQ(State.Table.SquareColor[n], CellValue::Number(start.Color));
        EXPECT_EQ(State.Table.PieceCode[n], CellValue::Number(start.Code));
        EXPECT_TRUE(State.Table.ImageName[n].IsUnset());
        EXPECT_EQ(View.Visible[n], false);
    }
    for (int e = 64; e <= 70; ++e) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(State.Table.SquareNo[e].IsUnset());
        EXPECT_TRUE(State.Table.SquareColor[e].IsUnset());
        EXPECT_TRUE(State.Table.PieceCode[e].IsUnset());
        EXPECT_TRUE(State.Table.ImageName[e].IsUnset());
    }
    for (const auto& [cell, shown] : View.VisibilityChanges)
        EXPECT_FALSE(shown) << "the load step shows cell " << cell;
    EXPECT_TRUE(State.FromSquare.IsUnset());
    EXPECT_TRUE(State.ToSquare.IsUnset());
    EXPECT_FALSE(fs::exists(State.JournalPath));
}

TEST_F(BoardSetup, StartGameShowsTheStartingPositionInTheTableAndOnScreen)
{
    LoadBoard(State, View);
    View.ForgetCalls();
    ASSERT_TRUE(StartGame(State, View));
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Label5Value, "");
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const StartSquare start = StartOf(n);
        EXPECT_EQ(State.Table.SquareNo[n], CellValue::Number(n));
        EXPECT_EQ(State.Table.SquareColor[n], CellValue::Number(start.Color));
        EXPECT_EQ(State.Table.PieceCode[n], CellValue::Number(start.Code));
        EXPECT_EQ(State.Table.ImageName[n], CellValue::Text(start.Image));
        EXPECT_EQ(View.Visible[n], true);
        EXPECT_EQ(View.LoadsOf(n), std::vector<std::string>{start.Image});
    }
    for (int n = 64; n < kPictureCells; ++n)
        EXPECT_FALSE(View.Visible[n].value_or(false)) << "hidden cell " << n << " shown";
}

TEST_F(BoardSetup, StartGameFillsTheSpareEntriesWithTextCodesAndNumberColours)
{
    StartFresh();
    for (int e : {64, 65, 67, 68, 69}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(State.Table.PieceCode[e], CellValue::Text("5"));
        EXPECT_EQ(State.Table.SquareColor[e], CellValue::Number(5));
    }
    EXPECT_EQ(State.Table.PieceCode[66], CellValue::Text("10"));
    EXPECT_EQ(State.Table.SquareColor[66], CellValue::Number(10));
    for (int e = 64; e <= 70; ++e) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(State.Table.SquareNo[e].IsUnset());
        EXPECT_TRUE(State.Table.ImageName[e].IsUnset());
    }
    EXPECT_TRUE(State.Table.SquareColor[70].IsUnset());
    EXPECT_TRUE(State.Table.PieceCode[70].IsUnset());
}

TEST_F(BoardSetup, ReloadingTheWindowKeepsImageNamesAndTheLastMove)
{
    StartFresh();
    Drag(9, 18);
    LoadBoard(State, View);

    EXPECT_EQ(State.Table.PieceCode[9], CellValue::Number(1));
    EXPECT_EQ(State.Table.PieceCode[18], CellValue::Number(0));
    EXPECT_EQ(State.Table.ImageName[9], CellValue::Text("board3.bmp"));
    EXPECT_EQ(State.Table.ImageName[18], CellValue::Text("YellowB.bmp"));
    EXPECT_EQ(State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(State.ToSquare, CellValue::Number(18));
    EXPECT_EQ(State.Table.PieceCode[66], CellValue::Text("10"));
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(View.Visible[n], false) << n;
}

TEST_F(BoardSetup, StartGameKeepsTheLastMoveCells)
{
    StartFresh();
    Drag(9, 17);  // refused, but it names the cells of the last drop
    ASSERT_TRUE(StartGame(State, View));
    EXPECT_EQ(State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(State.ToSquare, CellValue::Number(17));
}

}  // namespace
}  // namespace orvane::test

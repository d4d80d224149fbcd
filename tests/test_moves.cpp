#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "moves/move_rules.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

// The image each piece code is stored and shown under after a move.
const char* const kImageOf[9] = {
    "",           "YellowB.bmp",  "WhiteB.bmp",  "YellowBK.bmp", "WhiteBk.bmp", "YellowR.bmp",
    "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp",
};

const char* EmptyImage(int color)
{
    return color == 10 ? "board2.bmp" : "board3.bmp";
}

std::string ImageBefore(int color, int code)
{
    return code == 0 ? EmptyImage(color) : kImageOf[code];
}

struct RuleCase {
    const char* Name;
    int Color;
    int Mover;
    int Target;
    bool Trace;
};

const RuleCase kRuleCases[] = {
    {"R1", 10, 7, 0, false},  {"R2", 10, 7, 6, false}, {"R3", 10, 7, 8, false},
    {"R4", 10, 8, 0, false},  {"R5", 10, 8, 5, false}, {"R6", 10, 8, 7, false},
    {"R7", 10, 5, 0, false},  {"R8", 10, 5, 6, true},  {"R9", 10, 5, 8, false},
    {"R10", 10, 6, 0, false}, {"R11", 10, 6, 5, true}, {"R12", 10, 6, 7, false},
    {"B1", 5, 3, 0, false},   {"B2", 5, 3, 2, false},  {"B3", 5, 3, 4, false},
    {"B4", 5, 4, 0, false},   {"B5", 5, 4, 1, false},  {"B6", 5, 4, 3, false},
    {"B7", 5, 1, 0, false},   {"B8", 5, 1, 2, true},   {"B9", 5, 1, 4, false},
    {"B10", 5, 2, 0, false},  {"B11", 5, 2, 1, true},  {"B12", 5, 2, 3, false},
};

class MoveRuleTest : public CoreTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MoveRuleTest, MovesThePieceJournalsBothCellsAndLoadsBothPictures)
{
    const RuleCase& c = GetParam();
    // Two cells in the middle of the board, both of the rule's colour.
    const int from = c.Color == 5 ? 27 : 28;
    const int to = c.Color == 5 ? 36 : 37;
    StartFresh();
    Place(from, c.Mover, kImageOf[c.Mover]);
    Place(to, c.Target, ImageBefore(c.Color, c.Target));
    const std::string journalBefore = Journal();
    View.Text1Value = "before";

    Drag(from, to);

    const std::string empty = EmptyImage(c.Color);
    const std::string mover = kImageOf[c.Mover];
    const SquareTable& t = State.Table;
    EXPECT_EQ(t.PieceCode[from], CellValue::Number(0));
    EXPECT_EQ(t.ImageName[from], CellValue::Text(empty));
    EXPECT_EQ(t.PieceCode[to], CellValue::Number(c.Mover));
    EXPECT_EQ(t.ImageName[to], CellValue::Text(mover));
    EXPECT_EQ(t.SquareColor[from], CellValue::Number(c.Color));
    EXPECT_EQ(t.SquareColor[to], CellValue::Number(c.Color));
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{from, empty}, {to, mover}}));
    EXPECT_EQ(Journal(),
              journalBefore + CrLfLines({JournalNumber(from), kImageOf[c.Mover],
                                         JournalNumber(c.Color), JournalNumber(c.Mover),
                                         JournalNumber(to), ImageBefore(c.Color, c.Target),
                                         JournalNumber(c.Color), JournalNumber(c.Target)}));
    EXPECT_EQ(View.Text1Value, c.Trace ? empty + "    " + mover : "");
    EXPECT_EQ(View.Beeps, 0);
    EXPECT_TRUE(View.Messages.empty());

    const MoveRule* rule = FindMoveRule(c.Color, c.Mover, c.Target, c.Color);
    ASSERT_NE(rule, nullptr);
    EXPECT_STREQ(rule->Name, c.Name);
    EXPECT_EQ(rule->Trace, c.Trace);
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(MoveRuleTable, OnlyTheTwentyFourPairsOfCodesAreMoves)
{
    std::set<std::tuple<int, int, int>> moves;
    for (const RuleCase& c : kRuleCases)
        moves.emplace(c.Color, c.Mover, c.Target);
    for (int color : {5, 10}) {
        for (int mover = 0; mover <= 8; ++mover) {
            for (int target = 0; target <= 8; ++target) {
                SCOPED_TRACE(testing::Message()
                             << "colour " << color << ", " << mover << " onto " << target);
                const bool isMove = moves.count({color, mover, target}) != 0;
                EXPECT_EQ(FindMoveRule(color, mover, target, color) != nullptr, isMove);
                EXPECT_EQ(FindMoveRule(color, mover, target, color == 5 ? 10 : 5), nullptr);
            }
        }
    }
}

using ManTakesMan = CoreTest;

TEST_F(ManTakesMan, TraceNamesTheEmptiedSquareAndTheCapturer)
{
    struct Case {
        const char* Rule;
        int Mover;
        int Target;
        const char* Trace;
    };
    const Case cases[] = {
        {"B8", 1, 2, "board3.bmp    YellowB.bmp"},
        {"B11", 2, 1, "board3.bmp    WhiteB.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rule);
        StartFresh();
        Place(27, c.Mover, kImageOf[c.Mover]);
        Place(36, c.Target, kImageOf[c.Target]);
        Drag(27, 36);
        EXPECT_EQ(View.Text1Value, c.Trace);
    }
}

struct RefusalCase {
    const char* Name;
    int From;
    int To;
    std::optional<std::tuple<int, int, const char*>> Setup;  // cell, code, image
};

class RefusedDrop : public CoreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedDrop, ChangesNothingAndSaysNothing)
{
    const RefusalCase& c = GetParam();
    StartFresh();
    if (c.Setup) {
        const auto& [cell, code, image] = *c.Setup;
        Place(cell, code, image);
    }
    const SquareTable before = State.Table;
    const std::string journalBefore = Journal();
    View.Text1Value = "before";

    Drag(c.From, c.To);

    EXPECT_TRUE(SameTable(State.Table, before));
    EXPECT_EQ(Journal(), journalBefore);
    EXPECT_TRUE(View.Loads.empty());
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Beeps, 0);
    EXPECT_EQ(View.Text1Value, "");
    EXPECT_EQ(State.FromSquare, CellValue::Number(c.From));
    EXPECT_EQ(State.ToSquare, CellValue::Number(c.To));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedDrop,
    ::testing::Values(
        RefusalCase{"OwnMan", 9, 0, std::nullopt},
        RefusalCase{"OwnKing", 9, 27, std::make_tuple(27, 3, "YellowBK.bmp")},
        RefusalCase{"OwnManOnRSquares", 12, 8, std::nullopt},
        RefusalCase{"OtherColourEmpty", 9, 17, std::nullopt},
        RefusalCase{"OtherColourOccupiedByOpponent", 9, 49, std::nullopt},
        RefusalCase{"KingOntoOtherColourEmpty", 27, 28, std::make_tuple(27, 3, "YellowBK.bmp")},
        RefusalCase{"KingOntoOtherColourOpponent", 28, 54, std::make_tuple(28, 7, "YellowRK.bmp")},
        RefusalCase{"EmptyMoverOntoEmpty", 18, 27, std::nullopt},
        RefusalCase{"EmptyMoverOntoOpponent", 18, 54, std::nullopt},
        RefusalCase{"CellOnItself", 9, 9, std::nullopt},
        RefusalCase{"EmptyCellOnItself", 18, 18, std::nullopt}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

using MoveOntoCellZero = CoreTest;

TEST_F(MoveOntoCellZero, LeavesTheTableAgreeingWithThePictures)
{
    struct Case {
        const char* Rule;
        int From;
        int Mover;
        int TargetCode;  // what stands on cell 0 before the move
    };
    const Case cases[] = {{"B7", 9, 1, 0}, {"B11", 18, 2, 1}, {"B12", 18, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rule);
        StartFresh();
        Place(c.From, c.Mover, kImageOf[c.Mover]);
        Place(0, c.TargetCode, ImageBefore(5, c.TargetCode));

        Drag(c.From, 0);

        EXPECT_EQ(State.Table.PieceCode[0], CellValue::Number(c.Mover));
        EXPECT_EQ(State.Table.ImageName[0], CellValue::Text(kImageOf[c.Mover]));
        EXPECT_EQ(View.Shown[0], kImageOf[c.Mover]);
        EXPECT_EQ(State.Table.PieceCode[c.From], CellValue::Number(0));
        EXPECT_EQ(State.Table.ImageName[c.From], CellValue::Text("board3.bmp"));
        EXPECT_EQ(View.Shown[c.From], "board3.bmp");
    }
}

using PictureFailure = CoreTest;

TEST_F(PictureFailure, AMoveWhosePictureCannotBeLoadedIsStillMadeAndJournalled)
{
    StartFresh();
    View.FailingNames = {"board3.bmp"};
    Drag(9, 18);
    EXPECT_EQ(State.Table.PieceCode[18], CellValue::Number(1));
    EXPECT_EQ(State.Table.ImageName[9], CellValue::Text("board3.bmp"));
    EXPECT_EQ(JournalLines().size(), 24u);
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{9, "board3.bmp"}, {18, "YellowB.bmp"}}));
}

using DropTrace = CoreTest;

TEST_F(DropTrace, Text2NamesBothCellsAndTheirColours)
{
    struct Case {
        int From;
        int To;
        const char* Text2;
    };
    const Case cases[] = {
        {9, 18, " 9     18    5    5"},
        {12, 21, " 12     21    10    10"},
        {9, 17, " 9     17    5    10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text2);
        StartFresh();
        View.Text1Value = "before";
        Drag(c.From, c.To);
        EXPECT_EQ(View.Text2Value, c.Text2);
        EXPECT_EQ(View.Text1Value, "");
    }
}

// Crowning: one line of the table per case, with a man of the other square
// colour waiting too, who must be left alone.
struct CrownCase {
    const char* Name;
    int Cell;
    int Man;
    int King;
    const char* Picture;
    const char* Stored;
    bool Beeps;
    int DragFrom;
    int DragTo;
    int OtherCell;  // a Yellow man of the other colour waiting on its far row
    int OtherMan;
};

class Crowning : public CoreTest, public ::testing::WithParamInterface<CrownCase> {};

TEST_P(Crowning, CrownsTheWaitingManInsteadOfMoving)
{
    const CrownCase& c = GetParam();
    StartFresh();
    Place(c.Cell, c.Man, kImageOf[c.Man]);
    Place(c.OtherCell, c.OtherMan, kImageOf[c.OtherMan]);
    SquareTable expected = State.Table;
    expected.PieceCode[c.Cell] = CellValue::Number(c.King);
    expected.ImageName[c.Cell] = CellValue::Text(c.Stored);
    const std::string journalBefore = Journal();

    Drag(c.DragFrom, c.DragTo);

    EXPECT_TRUE(SameTable(State.Table, expected));
    EXPECT_EQ(State.Table.PieceCode[c.Cell], CellValue::Number(c.King));
    EXPECT_EQ(State.Table.ImageName[c.Cell], CellValue::Text(c.Stored));
    EXPECT_EQ(State.Table.PieceCode[c.OtherCell], CellValue::Number(c.OtherMan));
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{c.Cell, c.Picture}}));
    EXPECT_EQ(View.Beeps, c.Beeps ? 1 : 0);
    EXPECT_EQ(Journal(), journalBefore);
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(State.FromSquare, CellValue::Number(c.DragFrom));
    EXPECT_EQ(State.ToSquare, CellValue::Number(c.DragTo));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Crowning,
    ::testing::Values(
        CrownCase{"YellowOnB", 61, 1, 3, "YellowBK.bmp", "YellowBK.bmp", true, 9, 18, 62, 5},
        CrownCase{"WhiteOnB", 2, 2, 4, "WhiteBk.bmp", "WhiteBk.bmp", true, 9, 18, 62, 5},
        CrownCase{"YellowOnR", 58, 5, 7, "YellowRK.bmp", "YellowRK.bmp", true, 12, 21, 63, 1},
        CrownCase{"WhiteOnR", 3, 6, 8, "WhiteRK.bmp", "WhiteRk.bmp", false, 12, 21, 63, 1}),
    [](const ::testing::TestParamInfo<CrownCase>& info) { return std::string(info.param.Name); });

using CrowningOrder = CoreTest;

TEST_F(CrowningOrder, LowestNumberedYellowFirstThenWhite)
{
    StartFresh();
    Place(61, 1, "YellowB.bmp");
    Place(57, 1, "YellowB.bmp");
    Place(2, 2, "WhiteB.bmp");

    const int expectedOrder[] = {57, 61, 2};
    for (int cell : expectedOrder) {
        SCOPED_TRACE(cell);
        View.ForgetCalls();
        Drag(9, 18);
        EXPECT_EQ(View.Loads,
                  (std::vector<PictureLoad>{{cell, cell == 2 ? "WhiteBk.bmp" : "YellowBK.bmp"}}));
        EXPECT_EQ(State.Table.PieceCode[9], CellValue::Number(1));
    }
    // Nothing waits any more: the drag is a move again.
    View.ForgetCalls();
    Drag(9, 18);
    EXPECT_EQ(State.Table.PieceCode[18], CellValue::Number(1));
    EXPECT_EQ(JournalLines().size(), 24u);
}

TEST_F(CrowningOrder, ADragThatIsNoMoveStillCrowns)
{
    struct Case {
        const char* Name;
        int From;
        int To;
    };
    const Case cases[] = {
        {"EmptySquareDragged", 18, 27}, {"CellOnItself", 9, 9}, {"OntoOwnPiece", 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartFresh();
        Place(59, 1, "YellowB.bmp");
        const std::string journalBefore = Journal();
        Drag(c.From, c.To);
        EXPECT_EQ(State.Table.PieceCode[59], CellValue::Number(3));
        EXPECT_EQ(State.Table.ImageName[59], CellValue::Text("YellowBK.bmp"));
        EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{59, "YellowBK.bmp"}}));
        EXPECT_EQ(View.Beeps, 1);
        EXPECT_EQ(Journal(), journalBefore);
    }
}

TEST_F(CrowningOrder, AManThatArrivedByAMoveWaitsForTheNextDrop)
{
    StartFresh();
    Place(50, 1, "YellowB.bmp");
    Place(59, 0, "board3.bmp");
    Drag(50, 59);
    EXPECT_EQ(State.Table.PieceCode[59], CellValue::Number(1));
    EXPECT_EQ(State.Table.ImageName[59], CellValue::Text("YellowB.bmp"));
    EXPECT_EQ(View.Beeps, 0);

    View.ForgetCalls();
    Drag(12, 21);  // an R-square drag leaves the B-square man waiting
    EXPECT_EQ(State.Table.PieceCode[59], CellValue::Number(1));
    EXPECT_EQ(State.Table.PieceCode[21], CellValue::Number(5));

    View.ForgetCalls();
    Drag(54, 45);  // any B-square drag, by either side, crowns him
    EXPECT_EQ(State.Table.PieceCode[59], CellValue::Number(3));
    EXPECT_EQ(State.Table.PieceCode[54], CellValue::Number(2));
    EXPECT_EQ(View.Beeps, 1);
}

}  // namespace
}  // namespace orvane::test

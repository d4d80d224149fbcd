#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/move_rules.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

// The image each piece code is stored and shown under after a move.
const char* const kImageOf[9] = {
    "",           "YellowB.bmp",  "WhiteB.bmp",  "YellowBK.bmp", "WhiteBk.bmp", "YellowR.bmp",
    "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp",
};

const char* emptyImage(int color)
{
    return color == 10 ? "board2.bmp" : "board3.bmp";
}

std::string imageBefore(int color, int code)
{
    return code == 0 ? emptyImage(color) : kImageOf[code];
}

struct RuleCase {
    const char* name;
    int color;
    int mover;
    int target;
    bool trace;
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
    const int from = c.color == 5 ? 27 : 28;
    const int to = c.color == 5 ? 36 : 37;
    startFresh();
    place(from, c.mover, kImageOf[c.mover]);
    place(to, c.target, imageBefore(c.color, c.target));
    const std::string journalBefore = journal();
    view.moveTrace = "before";

    drag(from, to);

    const std::string empty = emptyImage(c.color);
    const std::string mover = kImageOf[c.mover];
    const SquareTable& t = state.table;
    EXPECT_EQ(t.pieceCode[from], CellValue::fromNumber(0));
    EXPECT_EQ(t.imageName[from], CellValue::fromText(empty));
    EXPECT_EQ(t.pieceCode[to], CellValue::fromNumber(c.mover));
    EXPECT_EQ(t.imageName[to], CellValue::fromText(mover));
    EXPECT_EQ(t.squareColor[from], CellValue::fromNumber(c.color));
    EXPECT_EQ(t.squareColor[to], CellValue::fromNumber(c.color));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{from, empty}, {to, mover}}));
    EXPECT_EQ(journal(),
              journalBefore + crLfLines({journalNumber(from), kImageOf[c.mover],
                                         journalNumber(c.color), journalNumber(c.mover),
                                         journalNumber(to), imageBefore(c.color, c.target),
                                         journalNumber(c.color), journalNumber(c.target)}));
    EXPECT_EQ(view.moveTrace, c.trace ? empty + "    " + mover : "");
    EXPECT_EQ(view.beeps, 0);
    EXPECT_TRUE(view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MoveRuleTable, OnlyTheTwentyFourPairsOfCodesAreMoves)
{
    std::set<std::tuple<int, int, int>> moves;
    for (const RuleCase& c : kRuleCases)
        moves.emplace(c.color, c.mover, c.target);
    for (int color : {5, 10}) {
        for (int mover = 0; mover <= 8; ++mover) {
            for (int target = 0; target <= 8; ++target) {
                SCOPED_TRACE(testing::Message()
                             << "colour " << color << ", " << mover << " onto " << target);
                const bool isMove = moves.count({color, mover, target}) != 0;
                EXPECT_EQ(findMoveRule(color, mover, target, color) != nullptr, isMove);
                EXPECT_EQ(findMoveRule(color, mover, target, color == 5 ? 10 : 5), nullptr);
            }
        }
    }
}

using ManTakesMan = CoreTest;

TEST_F(ManTakesMan, TraceNamesTheEmptiedSquareAndTheCapturer)
{
    struct Case {
        const char* rule;
        int mover;
        int target;
        const char* trace;
    };
    const Case cases[] = {
        {"B8", 1, 2, "board3.bmp    YellowB.bmp"},
        {"B11", 2, 1, "board3.bmp    WhiteB.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        startFresh();
        place(27, c.mover, kImageOf[c.mover]);
        place(36, c.target, kImageOf[c.target]);
        drag(27, 36);
        EXPECT_EQ(view.moveTrace, c.trace);
    }
}

struct RefusalCase {
    const char* name;
    int from;
    int to;
    std::optional<std::tuple<int, int, const char*>> setup;  // cell, code, image
};

class RefusedDrop : public CoreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedDrop, ChangesNothingAndSaysNothing)
{
    const RefusalCase& c = GetParam();
    startFresh();
    if (c.setup) {
        const auto& [cell, code, image] = *c.setup;
        place(cell, code, image);
    }
    const SquareTable before = state.table;
    const std::string journalBefore = journal();
    view.moveTrace = "before";

    drag(c.from, c.to);

    EXPECT_TRUE(sameTable(state.table, before));
    EXPECT_EQ(journal(), journalBefore);
    EXPECT_TRUE(view.loads.empty());
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.beeps, 0);
    EXPECT_EQ(view.moveTrace, "");
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(c.from));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(c.to));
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
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

using MoveOntoCellZero = CoreTest;

TEST_F(MoveOntoCellZero, LeavesTheTableAgreeingWithThePictures)
{
    struct Case {
        const char* rule;
        int from;
        int mover;
        int targetCode;  // what stands on cell 0 before the move
    };
    const Case cases[] = {{"B7", 9, 1, 0}, {"B11", 18, 2, 1}, {"B12", 18, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        startFresh();
        place(c.from, c.mover, kImageOf[c.mover]);
        place(0, c.targetCode, imageBefore(5, c.targetCode));

        drag(c.from, 0);

        EXPECT_EQ(state.table.pieceCode[0], CellValue::fromNumber(c.mover));
        EXPECT_EQ(state.table.imageName[0], CellValue::fromText(kImageOf[c.mover]));
        EXPECT_EQ(view.shown[0], kImageOf[c.mover]);
        EXPECT_EQ(state.table.pieceCode[c.from], CellValue::fromNumber(0));
        EXPECT_EQ(state.table.imageName[c.from], CellValue::fromText("board3.bmp"));
        EXPECT_EQ(view.shown[c.from], "board3.bmp");
    }
}

using PictureFailure = CoreTest;

TEST_F(PictureFailure, AMoveWhosePictureCannotBeLoadedIsStillMadeAndJournalled)
{
    startFresh();
    view.failingNames = {"board3.bmp"};
    drag(9, 18);
    EXPECT_EQ(state.table.pieceCode[18], CellValue::fromNumber(1));
    EXPECT_EQ(state.table.imageName[9], CellValue::fromText("board3.bmp"));
    EXPECT_EQ(journalLines().size(), 24u);
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{9, "board3.bmp"}, {18, "YellowB.bmp"}}));
}

using DropTrace = CoreTest;

TEST_F(DropTrace, NamesBothCellsAndTheirColours)
{
    struct Case {
        int from;
        int to;
        const char* dropTrace;
    };
    const Case cases[] = {
        {9, 18, " 9     18    5    5"},
        {12, 21, " 12     21    10    10"},
        {9, 17, " 9     17    5    10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropTrace);
        startFresh();
        view.moveTrace = "before";
        drag(c.from, c.to);
        EXPECT_EQ(view.dropTrace, c.dropTrace);
        EXPECT_EQ(view.moveTrace, "");
    }
}

// Crowning: one line of the table per case, with a man of the other square
// colour waiting too, who must be left alone.
struct CrownCase {
    const char* name;
    int cell;
    int man;
    int king;
    const char* picture;
    const char* stored;
    bool beeps;
    int dragFrom;
    int dragTo;
    int otherCell;  // a Yellow man of the other colour waiting on its far row
    int otherMan;
};

class Crowning : public CoreTest, public ::testing::WithParamInterface<CrownCase> {};

TEST_P(Crowning, CrownsTheWaitingManInsteadOfMoving)
{
    const CrownCase& c = GetParam();
    startFresh();
    place(c.cell, c.man, kImageOf[c.man]);
    place(c.otherCell, c.otherMan, kImageOf[c.otherMan]);
    SquareTable expected = state.table;
    expected.pieceCode[c.cell] = CellValue::fromNumber(c.king);
    expected.imageName[c.cell] = CellValue::fromText(c.stored);
    const std::string journalBefore = journal();

    drag(c.dragFrom, c.dragTo);

    EXPECT_TRUE(sameTable(state.table, expected));
    EXPECT_EQ(state.table.pieceCode[c.cell], CellValue::fromNumber(c.king));
    EXPECT_EQ(state.table.imageName[c.cell], CellValue::fromText(c.stored));
    EXPECT_EQ(state.table.pieceCode[c.otherCell], CellValue::fromNumber(c.otherMan));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{c.cell, c.picture}}));
    EXPECT_EQ(view.beeps, c.beeps ? 1 : 0);
    EXPECT_EQ(journal(), journalBefore);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(c.dragFrom));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(c.dragTo));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Crowning,
    ::testing::Values(
        CrownCase{"YellowOnB", 61, 1, 3, "YellowBK.bmp", "YellowBK.bmp", true, 9, 18, 62, 5},
        CrownCase{"WhiteOnB", 2, 2, 4, "WhiteBk.bmp", "WhiteBk.bmp", true, 9, 18, 62, 5},
        CrownCase{"YellowOnR", 58, 5, 7, "YellowRK.bmp", "YellowRK.bmp", true, 12, 21, 63, 1},
        CrownCase{"WhiteOnR", 3, 6, 8, "WhiteRK.bmp", "WhiteRk.bmp", false, 12, 21, 63, 1}),
    [](const ::testing::TestParamInfo<CrownCase>& info) { return std::string(info.param.name); });

using CrowningOrder = CoreTest;

TEST_F(CrowningOrder, LowestNumberedYellowFirstThenWhite)
{
    startFresh();
    place(61, 1, "YellowB.bmp");
    place(57, 1, "YellowB.bmp");
    place(2, 2, "WhiteB.bmp");

    const int expectedOrder[] = {57, 61, 2};
    for (int cell : expectedOrder) {
        SCOPED_TRACE(cell);
        view.forgetCalls();
        drag(9, 18);
        EXPECT_EQ(view.loads,
                  (std::vector<PictureLoad>{{cell, cell == 2 ? "WhiteBk.bmp" : "YellowBK.bmp"}}));
        EXPECT_EQ(state.table.pieceCode[9], CellValue::fromNumber(1));
    }
    // Nothing waits any more: the drag is a move again.
    view.forgetCalls();
    drag(9, 18);
    EXPECT_EQ(state.table.pieceCode[18], CellValue::fromNumber(1));
    EXPECT_EQ(journalLines().size(), 24u);
}

TEST_F(CrowningOrder, ADragThatIsNoMoveStillCrowns)
{
    struct Case {
        const char* name;
        int from;
        int to;
    };
    const Case cases[] = {
        {"EmptySquareDragged", 18, 27}, {"CellOnItself", 9, 9}, {"OntoOwnPiece", 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        place(59, 1, "YellowB.bmp");
        const std::string journalBefore = journal();
        drag(c.from, c.to);
        EXPECT_EQ(state.table.pieceCode[59], CellValue::fromNumber(3));
        EXPECT_EQ(state.table.imageName[59], CellValue::fromText("YellowBK.bmp"));
        EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{59, "YellowBK.bmp"}}));
        EXPECT_EQ(view.beeps, 1);
        EXPECT_EQ(journal(), journalBefore);
    }
}

TEST_F(CrowningOrder, AManThatArrivedByAMoveWaitsForTheNextDrop)
{
    startFresh();
    place(50, 1, "YellowB.bmp");
    place(59, 0, "board3.bmp");
    drag(50, 59);
    EXPECT_EQ(state.table.pieceCode[59], CellValue::fromNumber(1));
    EXPECT_EQ(state.table.imageName[59], CellValue::fromText("YellowB.bmp"));
    EXPECT_EQ(view.beeps, 0);

    view.forgetCalls();
    drag(12, 21);  // an R-square drag leaves the B-square man waiting
    EXPECT_EQ(state.table.pieceCode[59], CellValue::fromNumber(1));
    EXPECT_EQ(state.table.pieceCode[21], CellValue::fromNumber(5));

    view.forgetCalls();
    drag(54, 45);  // any B-square drag, by either side, crowns him
    EXPECT_EQ(state.table.pieceCode[59], CellValue::fromNumber(3));
    EXPECT_EQ(state.table.pieceCode[54], CellValue::fromNumber(2));
    EXPECT_EQ(view.beeps, 1);
}

}  // namespace
}  // namespace orvane::test

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/move_rules.h"
#include "tests/support/core_fixture.h"

namespace orvane::test {
namespace {

// The move rules, each drawn as the board before and after its drag. They are
// the game's rules as the players know them, written out apart from the
// code's own table: a man or a king moves onto an empty square of its colour
// or onto either piece of the other side there, and only a man taking a man
// leaves a trace. Yellow's pieces are dragged up the board, White's down.
struct RuleCase {
    const char* name;
    int from;
    int to;
    bool trace;
    std::string_view boards;  // before and after, side by side
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

const RuleCase kRuleCases[] = {
    // R1: a Yellow king onto an empty square.
    {"R1", 28, 37, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . Y . .
            . . . . Y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R2: a Yellow king onto a White man.
    {"R2", 28, 37, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . w . .    . . . . . Y . .
            . . . . Y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R3: a Yellow king onto a White king.
    {"R3", 28, 37, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . W . .    . . . . . Y . .
            . . . . Y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R4: a White king onto an empty square.
    {"R4", 37, 28, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . W . .    . . . . . . . .
            . . . . . . . .    . . . . W . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R5: a White king onto a Yellow man.
    {"R5", 37, 28, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . W . .    . . . . . . . .
            . . . . y . . .    . . . . W . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R6: a White king onto a Yellow king.
    {"R6", 37, 28, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . W . .    . . . . . . . .
            . . . . Y . . .    . . . . W . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R7: a Yellow man onto an empty square.
    {"R7", 28, 37, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . y . .
            . . . . y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R8: a Yellow man onto a White man, a trace.
    {"R8", 28, 37, true,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . w . .    . . . . . y . .
            . . . . y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R9: a Yellow man onto a White king.
    {"R9", 28, 37, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . W . .    . . . . . y . .
            . . . . y . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R10: a White man onto an empty square.
    {"R10", 37, 28, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . w . .    . . . . . . . .
            . . . . . . . .    . . . . w . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R11: a White man onto a Yellow man, a trace.
    {"R11", 37, 28, true,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . w . .    . . . . . . . .
            . . . . y . . .    . . . . w . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // R12: a White man onto a Yellow king.
    {"R12", 37, 28, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . w . .    . . . . . . . .
            . . . . Y . . .    . . . . w . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B1: a Yellow king onto an empty square.
    {"B1", 27, 36, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . Y . . .
            . . . Y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B2: a Yellow king onto a White man.
    {"B2", 27, 36, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . w . . .    . . . . Y . . .
            . . . Y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B3: a Yellow king onto a White king.
    {"B3", 27, 36, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . W . . .    . . . . Y . . .
            . . . Y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B4: a White king onto an empty square.
    {"B4", 36, 27, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . W . . .    . . . . . . . .
            . . . . . . . .    . . . W . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B5: a White king onto a Yellow man.
    {"B5", 36, 27, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . W . . .    . . . . . . . .
            . . . y . . . .    . . . W . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B6: a White king onto a Yellow king.
    {"B6", 36, 27, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . W . . .    . . . . . . . .
            . . . Y . . . .    . . . W . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B7: a Yellow man onto an empty square.
    {"B7", 27, 36, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . y . . .
            . . . y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B8: a Yellow man onto a White man, a trace.
    {"B8", 27, 36, true,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . w . . .    . . . . y . . .
            . . . y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B9: a Yellow man onto a White king.
    {"B9", 27, 36, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . W . . .    . . . . y . . .
            . . . y . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B10: a White man onto an empty square.
    {"B10", 36, 27, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . w . . .    . . . . . . . .
            . . . . . . . .    . . . w . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B11: a White man onto a Yellow man, a trace.
    {"B11", 36, 27, true,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . w . . .    . . . . . . . .
            . . . y . . . .    . . . w . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
    // B12: a White man onto a Yellow king.
    {"B12", 36, 27, false,
     R"(
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . w . . .    . . . . . . . .
            . . . Y . . . .    . . . w . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
        )"},
};

class MoveRuleTest : public CoreTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MoveRuleTest, MovesThePieceJournalsBothCellsAndLoadsBothPictures)
{
    const RuleCase& c = GetParam();
    const BeforeAndAfter boards = sideBySide(c.boards);
    startFresh();
    setBoard(boards.before);
    const SquareTable before = state.table;
    const std::string journalBefore = journal();
    view.moveTrace = "before";

    drag(c.from, c.to);

    const SquareTable& t = state.table;
    EXPECT_TRUE(holdsPosition(t, boards.after));
    EXPECT_EQ(t.squareNo, before.squareNo);
    EXPECT_EQ(t.squareColor, before.squareColor);
    const std::string emptied = t.imageName[c.from].textOrEmpty();
    const std::string mover = t.imageName[c.to].textOrEmpty();
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{c.from, emptied}, {c.to, mover}}));
    // The record describes both cells as they were before the move.
    const auto record = [&](int cell) {
        return std::vector<std::string>{
            journalNumber(cell), before.imageName[cell].asText(), journalNumber(colorOf(cell)),
            journalNumber(static_cast<int>(before.pieceCode[cell].asNumber()))};
    };
    std::vector<std::string> lines = record(c.from);
    for (const std::string& line : record(c.to))
        lines.push_back(line);
    EXPECT_EQ(journal(), journalBefore + crLfLines(lines));
    EXPECT_EQ(view.moveTrace, c.trace ? emptied + "    " + mover : "");
    EXPECT_EQ(view.beeps, 0);
    EXPECT_TRUE(view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

// The piece codes on the two cells of a rule's drag, and their colour.
std::tuple<int, int, int> codesOf(const RuleCase& c)
{
    SquareTable table;
    setPosition(table, sideBySide(c.boards).before);
    return {colorOf(c.from), static_cast<int>(table.pieceCode[c.from].asNumber()),
            static_cast<int>(table.pieceCode[c.to].asNumber())};
}

TEST(MoveRuleTable, OnlyTheTwentyFourPairsOfCodesAreMoves)
{
    std::set<std::tuple<int, int, int>> moves;
    for (const RuleCase& c : kRuleCases)
        moves.insert(codesOf(c));
    ASSERT_EQ(moves.size(), std::size(kRuleCases)) << "two rules draw the same move";
    for (int color : {kColorB, kColorR}) {
        for (int mover = kEmpty; mover <= kWhiteKingR; ++mover) {
            for (int target = kEmpty; target <= kWhiteKingR; ++target) {
                SCOPED_TRACE(testing::Message()
                             << "colour " << color << ", " << mover << " onto " << target);
                const bool isMove = moves.count({color, mover, target}) != 0;
                EXPECT_EQ(findMoveRule(color, mover, target, color) != nullptr, isMove);
                const int otherColor = color == kColorB ? kColorR : kColorB;
                EXPECT_EQ(findMoveRule(color, mover, target, otherColor), nullptr);
            }
        }
    }
}

const RuleCase& ruleNamed(std::string_view name)
{
    for (const RuleCase& c : kRuleCases)
        if (c.name == name)
            return c;
    ADD_FAILURE() << "no rule " << name;
    return kRuleCases[0];
}

using ManTakesMan = CoreTest;

TEST_F(ManTakesMan, TraceNamesTheEmptiedSquareAndTheCapturer)
{
    const struct {
        const char* rule;
        const char* trace;
    } cases[] = {
        {"B8", "board3.bmp    YellowB.bmp"},
        {"B11", "board3.bmp    WhiteB.bmp"},
        {"R8", "board2.bmp    YellowR.bmp"},
        {"R11", "board2.bmp    WhiteR.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const RuleCase& rule = ruleNamed(c.rule);
        startFresh();
        setBoard(sideBySide(rule.boards).before);
        drag(rule.from, rule.to);
        EXPECT_EQ(view.moveTrace, c.trace);
    }
}

// Drops that are no move: the board stays, nothing is written or said.
struct RefusalCase {
    const char* name;
    int from;
    int to;
    std::string_view position = kStartingPosition;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

// A Yellow king on 27, a B square in the middle of the board.
constexpr std::string_view kYellowKingOn27 = R"(
    w w w w w w w w
    w w w w w w w w
    . . . . . . . .
    . . . . . . . .
    . . . Y . . . .
    . . . . . . . .
    y y y y y y y y
    y y y y y y y y
)";

// A Yellow king on 28, an R square beside it.
constexpr std::string_view kYellowKingOn28 = R"(
    w w w w w w w w
    w w w w w w w w
    . . . . . . . .
    . . . . . . . .
    . . . . Y . . .
    . . . . . . . .
    y y y y y y y y
    y y y y y y y y
)";

class RefusedDrop : public CoreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedDrop, ChangesNothingAndSaysNothing)
{
    const RefusalCase& c = GetParam();
    startFresh();
    setBoard(c.position);
    const SquareTable before = state.table;
    const std::string journalBefore = journal();
    view.moveTrace = "before";

    drag(c.from, c.to);

    EXPECT_TRUE(holdsPosition(state.table, c.position));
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
    ::testing::Values(RefusalCase{"OwnMan", 9, 0}, RefusalCase{"OwnKing", 9, 27, kYellowKingOn27},
                      RefusalCase{"OwnManOnRSquares", 12, 8}, RefusalCase{"OtherColorEmpty", 9, 17},
                      RefusalCase{"OtherColorOccupiedByOpponent", 9, 49},
                      RefusalCase{"KingOntoOtherColorEmpty", 27, 28, kYellowKingOn27},
                      RefusalCase{"KingOntoOtherColorOpponent", 28, 54, kYellowKingOn28},
                      RefusalCase{"EmptyMoverOntoEmpty", 18, 27},
                      RefusalCase{"EmptyMoverOntoOpponent", 18, 54},
                      RefusalCase{"CellOnItself", 9, 9}, RefusalCase{"EmptyCellOnItself", 18, 18}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Every cell shows the picture its table entry names.
void expectPicturesAgreeWithTheTable(const GameState& state, const RecordingView& view)
{
    for (int cell = 0; cell < kBoardCells; ++cell)
        EXPECT_EQ(view.shown[cell], state.table.imageName[cell].textOrEmpty()) << "cell " << cell;
}

using MoveOntoCellZero = CoreTest;

TEST_F(MoveOntoCellZero, LeavesTheTableAgreeingWithThePictures)
{
    const struct {
        const char* rule;
        int from;
        std::string_view boards;
    } cases[] = {
        {"B7", 9, R"(
            w w w w w w w w    w w w w w w w w
            w w w w w w w w    w w w w w w w w
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            y y y y y y y y    y . y y y y y y
            . y y y y y y y    y y y y y y y y
        )"},
        {"B11", 18, R"(
            w w w w w w w w    w w w w w w w w
            w w w w w w w w    w w w w w w w w
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . w . . . . .    . . . . . . . .
            y y y y y y y y    y y y y y y y y
            y y y y y y y y    w y y y y y y y
        )"},
        {"B12", 18, R"(
            w w w w w w w w    w w w w w w w w
            w w w w w w w w    w w w w w w w w
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . . . . . . .    . . . . . . . .
            . . w . . . . .    . . . . . . . .
            y y y y y y y y    y y y y y y y y
            Y y y y y y y y    w y y y y y y y
        )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const BeforeAndAfter boards = sideBySide(c.boards);
        startFresh();
        setBoard(boards.before);

        drag(c.from, 0);

        EXPECT_TRUE(holdsPosition(state.table, boards.after));
        expectPicturesAgreeWithTheTable(state, view);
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

TEST_F(DropTrace, NamesBothCellsAndTheirColors)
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

// ---------------------------------------------------------------------------
// Crowning. A man on his far row (Yellow's is row 7, White's row 0) waits
// there until the next drag from a square of his colour, which crowns him and
// does nothing else: the dragged cell's colour chooses, not the target's.

// The king a man becomes, by the game's rules: his side's king on his colour
// of square. The White king on an R square is stored as "WhiteRk.bmp" and is
// crowned without a beep.
struct KingOf {
    char man;
    int color;
    char king;
    const char* picture;
    const char* stored;
    bool beeps;
};

const KingOf kKings[] = {
    {'y', kColorB, 'Y', "YellowBK.bmp", "YellowBK.bmp", true},
    {'y', kColorR, 'Y', "YellowRK.bmp", "YellowRK.bmp", true},
    {'w', kColorB, 'W', "WhiteBk.bmp", "WhiteBk.bmp", true},
    {'w', kColorR, 'W', "WhiteRK.bmp", "WhiteRk.bmp", false},
};

const KingOf& kingOf(char man, int color)
{
    for (const KingOf& king : kKings)
        if (king.man == man && king.color == color)
            return king;
    ADD_FAILURE() << "no king for " << man << " on " << color;
    return kKings[0];
}

// A Yellow man's step forward on each colour of squares: a move on the
// starting position, unless a crowning takes the drop.
struct Step {
    int from;
    int to;
};

Step stepOn(int color)
{
    return color == kColorB ? Step{9, 18} : Step{12, 21};
}

int otherColor(int color)
{
    return color == kColorB ? kColorR : kColorB;
}

// One cell of a far row and the man waiting there: every cell of Yellow's far
// row with a Yellow man, every cell of White's with a White man, the corners
// 0, 7, 56 and 63 among them, on squares of both colours.
struct FarRowCell {
    char man;
    int cell;
};

void PrintTo(const FarRowCell& c, std::ostream* out)
{
    *out << c.man << " on " << c.cell;
}

std::vector<FarRowCell> farRowCells()
{
    std::vector<FarRowCell> cells;
    for (int cell = 56; cell < 64; ++cell)
        cells.push_back({'y', cell});
    for (int cell = 0; cell < 8; ++cell)
        cells.push_back({'w', cell});
    return cells;
}

std::string farRowCellName(const ::testing::TestParamInfo<FarRowCell>& info)
{
    return std::string(info.param.man == 'y' ? "Yellow" : "White") + "ManOn" +
           std::to_string(info.param.cell) + (colorOf(info.param.cell) == kColorB ? "B" : "R");
}

class CrowningOnTheFarRow : public CoreTest, public ::testing::WithParamInterface<FarRowCell> {};

TEST_P(CrowningOnTheFarRow, TheNextDragFromHisColorCrownsHimAndDoesNothingElse)
{
    const FarRowCell& c = GetParam();
    const int color = colorOf(c.cell);
    const KingOf& king = kingOf(c.man, color);
    const char otherMan = c.man == 'y' ? 'w' : 'y';
    // Beside him a man of his side, and across the board a man of the other
    // side, both waiting on the other colour of squares: they stay men.
    const int besideHim = c.cell ^ 1;
    const int acrossTheBoard = c.cell ^ 56;
    std::string before = withLetter(kStartingPosition, c.cell, c.man);
    before = withLetter(before, besideHim, c.man);
    before = withLetter(before, acrossTheBoard, otherMan);
    const std::string after = withLetter(before, c.cell, king.king);
    startFresh();
    setBoard(before);
    SquareTable expected = state.table;
    setPosition(expected, after);
    expected.imageName[c.cell] = CellValue::fromText(king.stored);
    const std::string journalBefore = journal();
    view.moveTrace = "before";

    const Step step = stepOn(color);
    drag(step.from, step.to);

    EXPECT_TRUE(sameTable(state.table, expected)) << "the board holds\n"
                                                  << drawnTable(state.table) << "but should hold\n"
                                                  << drawn(after);
    EXPECT_EQ(state.table.imageName[c.cell], CellValue::fromText(king.stored));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{c.cell, king.picture}}));
    EXPECT_EQ(view.beeps, king.beeps ? 1 : 0);
    EXPECT_EQ(view.moveTrace, "");
    EXPECT_EQ(journal(), journalBefore);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(step.from));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(step.to));
}

TEST_P(CrowningOnTheFarRow, ADragFromTheOtherColorMovesAndLeavesHimWaiting)
{
    const FarRowCell& c = GetParam();
    const int color = colorOf(c.cell);
    const std::string waiting = withLetter(kStartingPosition, c.cell, c.man);
    startFresh();
    setBoard(waiting);

    const Step other = stepOn(otherColor(color));
    drag(other.from, other.to);

    EXPECT_TRUE(holdsPosition(state.table,
                              withLetter(withLetter(waiting, other.from, '.'), other.to, 'y')));
    EXPECT_EQ(view.loadsOf(c.cell), std::vector<std::string>{});
    EXPECT_EQ(view.beeps, 0);
    EXPECT_EQ(journalLines().size(), 24u) << "the drop was a move";

    // He is still waiting: the next drag from his colour crowns him.
    view.forgetCalls();
    const Step his = stepOn(color);
    drag(his.from, his.to);
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{c.cell, kingOf(c.man, color).picture}}));
    EXPECT_EQ(journalLines().size(), 24u);
}

// A drag from one colour of squares onto the other moves nothing, yet it is
// still a drag from its own colour: it crowns a man waiting on that colour,
// and leaves one waiting on the other colour as he is.
TEST_P(CrowningOnTheFarRow, ADragAcrossColorsCrownsByTheColorDraggedFrom)
{
    const FarRowCell& c = GetParam();
    const int color = colorOf(c.cell);
    const std::string waiting = withLetter(kStartingPosition, c.cell, c.man);
    // Yellow men on both colours, each dragged onto a square of the other.
    const auto across = [](int from) { return from == 9 ? Step{9, 21} : Step{12, 18}; };
    const Step fromOther = across(stepOn(otherColor(color)).from);
    const Step fromHis = across(stepOn(color).from);
    startFresh();
    setBoard(waiting);
    const std::string journalBefore = journal();

    drag(fromOther.from, fromOther.to);
    EXPECT_TRUE(holdsPosition(state.table, waiting)) << "a drag from the other colour";
    EXPECT_EQ(view.loads, std::vector<PictureLoad>{});

    drag(fromHis.from, fromHis.to);
    EXPECT_EQ(state.table.imageName[c.cell], CellValue::fromText(kingOf(c.man, color).stored))
        << "a drag from his colour";
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{c.cell, kingOf(c.man, color).picture}}));
    EXPECT_EQ(journal(), journalBefore);
}

INSTANTIATE_TEST_SUITE_P(Moves, CrowningOnTheFarRow, ::testing::ValuesIn(farRowCells()),
                         farRowCellName);

using CrowningOrder = CoreTest;

TEST_F(CrowningOrder, LowestNumberedYellowFirstThenWhite)
{
    startFresh();
    setBoard(R"(
        w y w w w y w w
        w w w w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y w y y y y y
    )");

    const int expectedOrder[] = {57, 61, 2};
    for (int cell : expectedOrder) {
        SCOPED_TRACE(cell);
        view.forgetCalls();
        drag(9, 18);
        EXPECT_EQ(view.loads,
                  (std::vector<PictureLoad>{{cell, cell == 2 ? "WhiteBk.bmp" : "YellowBK.bmp"}}));
        EXPECT_EQ(state.table.pieceCode[9], CellValue::fromNumber(kYellowManB));
    }
    EXPECT_TRUE(holdsPosition(state.table, R"(
        w Y w w w Y w w
        w w w w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y W y y y y y
    )"));
    // Nothing waits any more: the drag is a move again.
    view.forgetCalls();
    drag(9, 18);
    EXPECT_EQ(state.table.pieceCode[18], CellValue::fromNumber(kYellowManB));
    EXPECT_EQ(journalLines().size(), 24u);
}

// A Yellow man waiting on 59, a B square of his far row.
constexpr std::string_view kYellowManWaitingOn59 = R"(
    w w w y w w w w
    w w w w w w w w
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    y y y y y y y y
    y y y y y y y y
)";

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
        setBoard(kYellowManWaitingOn59);
        const std::string journalBefore = journal();
        drag(c.from, c.to);
        EXPECT_TRUE(holdsPosition(state.table, withLetter(kYellowManWaitingOn59, 59, 'Y')));
        EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{59, "YellowBK.bmp"}}));
        EXPECT_EQ(view.beeps, 1);
        EXPECT_EQ(journal(), journalBefore);
    }
}

TEST_F(CrowningOrder, AManThatArrivedByAMoveWaitsForTheNextDrop)
{
    startFresh();
    setBoard(R"(
        w w w . w w w w
        w w y w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y y y y y y y
    )");
    drag(50, 59);
    EXPECT_TRUE(holdsPosition(state.table, R"(
        w w w y w w w w
        w w . w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y y y y y y y
    )"));
    EXPECT_EQ(view.beeps, 0);

    view.forgetCalls();
    drag(12, 21);  // an R-square drag leaves the B-square man waiting
    EXPECT_TRUE(holdsPosition(state.table, R"(
        w w w y w w w w
        w w . w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . y . .
        y y y y . y y y
        y y y y y y y y
    )"));

    view.forgetCalls();
    drag(54, 45);  // any B-square drag, by either side, crowns him
    EXPECT_TRUE(holdsPosition(state.table, R"(
        w w w Y w w w w
        w w . w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . y . .
        y y y y . y y y
        y y y y y y y y
    )"));
    EXPECT_EQ(view.beeps, 1);
}

}  // namespace
}  // namespace orvane::test

// Cancel Last Move clicked again and again around captures, crownings and
// refused drops: a click with no move recorded since the last one does what
// that click did, and a record once taken back is never restored again as the
// earlier drop of a capture.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/pieces.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

struct Step {
    enum Kind {
        Drag,         // a drop the rules accept: one record more in the journal
        RefusedDrag,  // a drop that changes nothing
        CrownDrop,    // a drop that crowns a waiting man and records nothing
        Mark,         // remembers the board under a name
        Cancel,       // Cancel Last Move; the board must then be a marked one
        StartGame,
        RefusedStartGame,  // Start Game while the journal cannot be replaced
    };
    Kind kind;
    int from = 0;
    int to = 0;
    const char* mark = "";
    std::vector<int> crowned = {};  // cells the expected board shows crowned
};

Step drag(int from, int to)
{
    return {Step::Drag, from, to};
}
Step refused(int from, int to)
{
    return {Step::RefusedDrag, from, to};
}
Step crownBy(int cell)
{
    return {Step::CrownDrop, cell, cell};
}
Step mark(const char* name)
{
    return {Step::Mark, 0, 0, name};
}
Step cancelTo(const char* name, std::vector<int> crowned = {})
{
    return {Step::Cancel, 0, 0, name, std::move(crowned)};
}
Step startGame()
{
    return {Step::StartGame};
}
Step refusedStartGame()
{
    return {Step::RefusedStartGame};
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& s, std::ostream* out)
{
    *out << s.name;
}

// Cells are numbered from the bottom left; every cell named here is a B square
// except 8 and 24 (R). Yellow starts on rows 0-1, White on rows 6-7.
const Sequence kSequences[] = {
    // The report: the capture is taken back in one click, the capturer moves
    // elsewhere, and Cancel is clicked three times.
    {"CaptureTakenBackThenTheCapturerMovesAndCancelThreeTimes",
     {drag(9, 27), drag(54, 36), mark("beforeCapture"), drag(27, 36), drag(36, 45),
      cancelTo("beforeCapture"), drag(27, 29), cancelTo("beforeCapture"), cancelTo("beforeCapture"),
      cancelTo("beforeCapture")}},
    {"CaptureCancelledTwiceThenAMoveCancelledTwice",
     {drag(9, 27), drag(54, 36), mark("beforeCapture"), drag(27, 36), drag(36, 45),
      cancelTo("beforeCapture"), cancelTo("beforeCapture"), drag(27, 29), cancelTo("beforeCapture"),
      cancelTo("beforeCapture")}},
    {"WhiteCaptureTakenBackThenWhiteMovesOn",
     {drag(9, 27), drag(54, 36), mark("beforeCapture"), drag(36, 27), drag(27, 18),
      cancelTo("beforeCapture"), drag(36, 45), cancelTo("beforeCapture"), cancelTo("beforeCapture"),
      cancelTo("beforeCapture")}},
    {"OneMoveCancelledThreeTimes",
     {drag(9, 18), mark("afterYellow"), drag(54, 45), cancelTo("afterYellow"),
      cancelTo("afterYellow"), cancelTo("afterYellow")}},
    {"TwoYellowMovesPairThenANewYellowMoveStandsAlone",
     {mark("start"), drag(9, 18), drag(11, 20), cancelTo("start"), drag(13, 22), cancelTo("start"),
      cancelTo("start"), drag(15, 31), cancelTo("start"), cancelTo("start")}},
    {"AMoveAfterASingleCancelIsNotPairedWithTheOneTakenBack",
     {drag(9, 18), mark("afterYellow"), drag(54, 45), cancelTo("afterYellow"), drag(52, 43),
      cancelTo("afterYellow"), drag(13, 22), cancelTo("afterYellow"), cancelTo("afterYellow")}},
    {"RefusedDropsBetweenClicksChangeNothing",
     {drag(9, 27), drag(54, 36), mark("beforeCapture"), drag(27, 36), drag(36, 45), refused(11, 13),
      cancelTo("beforeCapture"), refused(45, 45), refused(0, 1), cancelTo("beforeCapture"),
      drag(27, 29), refused(29, 11), cancelTo("beforeCapture"), refused(27, 27),
      cancelTo("beforeCapture")}},
    // Crowning writes no record: the king stays when its man's move is not
    // the one taken back.
    {"KingStaysWhenTheMoveAfterItsCrowningIsTakenBack",
     {drag(9, 57), mark("takenAt57"), drag(8, 24), crownBy(18), cancelTo("takenAt57", {57}),
      cancelTo("takenAt57", {57}), refused(16, 16), cancelTo("takenAt57", {57})}},
    {"CrownedManTakenBackToWhereHeCameFrom",
     {mark("start"), drag(9, 57), crownBy(18), cancelTo("start"), cancelTo("start"), drag(9, 57),
      cancelTo("start")}},
    {"ARepeatedClickAfterACrowningRestoresTheSameRecord",
     {drag(9, 57), mark("takenAt57"), drag(8, 24), cancelTo("takenAt57"), crownBy(54),
      cancelTo("takenAt57", {57}), cancelTo("takenAt57", {57})}},
    {"PairAcrossACrowningRepeated",
     {mark("start"), drag(9, 57), crownBy(18), drag(11, 27), cancelTo("start"), cancelTo("start"),
      drag(11, 27), cancelTo("start"), cancelTo("start")}},
    {"KingMoveTakenBackLeavesTheKing",
     {drag(9, 57), crownBy(18), mark("crowned"), drag(57, 41), cancelTo("crowned"),
      cancelTo("crowned"), drag(57, 43), cancelTo("crowned")}},
    // What one game remembers does not reach the next.
    {"StartGameForgetsASingleClickAtTheSameCount",
     {drag(9, 18), drag(54, 45), drag(13, 22), mark("threeMoves"), drag(52, 43),
      cancelTo("threeMoves"), startGame(), drag(9, 27), drag(54, 36), mark("beforeCapture"),
      drag(27, 36), drag(36, 45), cancelTo("beforeCapture"), cancelTo("beforeCapture")}},
    {"StartGameForgetsWhatAPairTookBack",
     {drag(9, 27), drag(54, 36), mark("beforeCapture0"), drag(27, 36), drag(36, 45),
      cancelTo("beforeCapture0"), startGame(), drag(54, 36), drag(9, 27), drag(27, 36),
      mark("beforePair"), drag(11, 18), drag(13, 20), cancelTo("beforePair")}},
    {"RefusedStartGameKeepsTheJournalAndTheMemory",
     {drag(9, 27), drag(54, 36), mark("beforeCapture"), drag(27, 36), drag(36, 45),
      cancelTo("beforeCapture"), refusedStartGame(), drag(27, 29), cancelTo("beforeCapture"),
      cancelTo("beforeCapture"), cancelTo("beforeCapture")}},
};

class RepeatedCancel : public CoreTest, public ::testing::WithParamInterface<Sequence> {
protected:
    // The table with the man on each of `cells` crowned, as crowning does it.
    static SquareTable withKings(SquareTable table, const std::vector<int>& cells)
    {
        for (int cell : cells) {
            const Picture* man =
                pictureOfPiece(static_cast<int>(table.pieceCode[cell].numberOrZero()));
            if (man == nullptr || man->king) {
                ADD_FAILURE() << "no man on cell " << cell << " to crown";
                continue;
            }
            for (const Picture& king : kPictures)
                if (king.king && king.side == man->side && king.squareColor == man->squareColor) {
                    table.pieceCode[cell] = CellValue::fromNumber(king.pieceCode);
                    table.imageName[cell] = CellValue::fromText(std::string(king.crownedName));
                }
        }
        return table;
    }

    void expectShownAsTheTable() const
    {
        for (int n = 0; n < kBoardCells; ++n) {
            const Picture* shown = pictureNamed(view.shown[n]);
            ASSERT_NE(shown, nullptr) << "cell " << n << " shows " << view.shown[n];
            EXPECT_EQ(shown, pictureNamed(state.table.imageName[n].textOrEmpty())) << "cell " << n;
            EXPECT_EQ(shown->pieceCode, state.table.pieceCode[n].numberOrZero()) << "cell " << n;
        }
    }

    void run(const Step& step)
    {
        const std::string before = journal();
        const SquareTable tableBefore = state.table;
        view.forgetCalls();
        switch (step.kind) {
            case Step::Drag:
                drag(step.from, step.to);
                EXPECT_EQ(splitCrLf(journal()).size(), splitCrLf(before).size() + 8)
                    << "the drop was not accepted";
                EXPECT_TRUE(view.messages.empty());
                break;
            case Step::RefusedDrag:
                drag(step.from, step.to);
                EXPECT_EQ(journal(), before);
                EXPECT_TRUE(sameTable(state.table, tableBefore)) << "the drop changed the board";
                break;
            case Step::CrownDrop:
                drag(step.from, step.to);
                EXPECT_EQ(journal(), before);
                EXPECT_FALSE(sameTable(state.table, tableBefore)) << "nobody was crowned";
                break;
            case Step::Mark:
                m_marks[step.mark] = state.table;
                break;
            case Step::Cancel: {
                cancelLastMove(state, view, diskFiles());
                EXPECT_TRUE(view.messages.empty());
                EXPECT_EQ(journal(), before);
                const auto marked = m_marks.find(step.mark);
                ASSERT_NE(marked, m_marks.end()) << "no board marked " << step.mark;
                EXPECT_TRUE(sameTable(state.table, withKings(marked->second, step.crowned)))
                    << "not the board marked " << step.mark;
                expectShownAsTheTable();
                break;
            }
            case Step::StartGame:
                ASSERT_TRUE(orvane::startGame(state, view, diskFiles()));
                break;
            case Step::RefusedStartGame: {
#ifdef _WIN32
                GTEST_SKIP() << "refuses Start Game through a file size limit";
#else
                // A file size limit too small for the new journal's seed
                // records makes Start Game fail before the old journal is
                // replaced (root is held to it too).
                rlimit old{};
                ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
                const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = old;
                small.rlim_cur = 16;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
                const bool started = orvane::startGame(state, view, diskFiles());
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, oldHandler);
                EXPECT_FALSE(started);
                EXPECT_EQ(view.messages.size(), 1u);
                EXPECT_EQ(journal(), before);
                EXPECT_TRUE(sameTable(state.table, tableBefore));
#endif
                break;
            }
        }
    }

    std::map<std::string, SquareTable> m_marks;
};

TEST_P(RepeatedCancel, EndsOnTheExpectedBoard)
{
    startFresh();
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        run(steps[i]);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(cancel, RepeatedCancel, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvane::test

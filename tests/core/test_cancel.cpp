#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

class CancelTest : public CoreTest {
protected:
    void cancel() { cancelLastMove(state, view, diskFiles()); }

    // Everything a refused cancel must leave alone.
    struct Snapshot {
        SquareTable table;
        CellValue from;
        CellValue to;
        std::string moveTrace;
    };
    Snapshot take() const
    {
        return {state.table, state.fromSquare, state.toSquare, view.moveTrace};
    }
    void expectUnchanged(const Snapshot& s) const
    {
        EXPECT_TRUE(sameTable(state.table, s.table));
        EXPECT_EQ(state.fromSquare, s.from);
        EXPECT_EQ(state.toSquare, s.to);
        EXPECT_EQ(view.moveTrace, s.moveTrace);
        EXPECT_TRUE(view.loads.empty());
    }
    // One failure about the journal, of that kind, and nothing else changed.
    void expectRefusedAbout(const Snapshot& before, Failure::Kind kind) const
    {
        ASSERT_EQ(view.messages.size(), 1u);
        ASSERT_EQ(view.failures.size(), 1u);
        const auto& [action, failure] = view.failures[0];
        EXPECT_EQ(action, PlayerAction::TakeBackMove);
        EXPECT_EQ(failure.kind, kind) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
        expectUnchanged(before);
    }
    // Every board cell shows the picture its table entry names.
    void expectPicturesAgreeWithTable() const
    {
        for (int n = 0; n < 64; ++n)
            EXPECT_EQ(view.shown[n], state.table.imageName[n].textOrEmpty()) << "cell " << n;
    }
};

TEST_F(CancelTest, RefusedWhileTheJournalHoldsNoMove)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
    };
    const Case cases[] = {
        {"NoJournal", [] {}},
        {"EmptyJournal", [this] { writeBytes(state.journal.path, ""); }},
        {"SeedRecordsOnly", [this] { ASSERT_TRUE(startGame(state, view, diskFiles())); }},
        {"TwentyThreeValues",
         [this] {
             ASSERT_TRUE(startGame(state, view, diskFiles()));
             writeBytes(state.journal.path,
                        journal() + crLfLines(std::vector<std::string>(7, " 1 ")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove(state.journal.path, ignored);
        loadBoard(state, view);
        c.setup();
        view.forgetCalls();
        view.moveTrace = "before";
        const Snapshot before = take();

        cancel();

        EXPECT_EQ(view.messages, std::vector<std::string>{"Cancel Not Now Posible"});
        expectUnchanged(before);
    }
}

TEST_F(CancelTest, TakesBackAnOrdinaryMoveAndTracesTheCount)
{
    startFresh();
    drag(9, 18);
    const SquareTable beforeWhiteMove = state.table;
    drag(54, 45);
    view.forgetCalls();

    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "32\r\n 8done");
    EXPECT_TRUE(sameTable(state.table, beforeWhiteMove));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{54, "WhiteB.bmp"}, {45, "board3.bmp"}}));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(54));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(45));
    EXPECT_EQ(journalLines().size(), 32u);  // the journal is never shortened
    expectPicturesAgreeWithTable();
}

TEST_F(CancelTest, TakesBackBothDropsOfACaptureInOneClickAndAgainTheSame)
{
    startFresh();
    drag(54, 36);
    drag(9, 27);
    const SquareTable beforeCapture = state.table;
    drag(27, 36);
    drag(36, 45);
    view.forgetCalls();

    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "48\r\n 24done");
    EXPECT_TRUE(sameTable(state.table, beforeCapture));
    EXPECT_EQ(
        view.loads,
        (std::vector<PictureLoad>{
            {36, "YellowB.bmp"}, {45, "board3.bmp"}, {27, "YellowB.bmp"}, {36, "WhiteB.bmp"}}));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(27));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(36));
    expectPicturesAgreeWithTable();

    // A second click finds the same records and restores the same values.
    view.forgetCalls();
    cancel();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "48\r\n 24done");
    EXPECT_TRUE(sameTable(state.table, beforeCapture));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(27));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(36));
    expectPicturesAgreeWithTable();
}

TEST_F(CancelTest, FirstMoveOfARunIsTakenBackWithoutTheSeedRecord)
{
    // The first move is a Yellow man on a B square: its code equals the seed's
    // piece code, yet the seed describes no drop and must not be restored.
    startFresh();
    const SquareTable beforeMove = state.table;
    drag(9, 18);
    view.forgetCalls();

    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "24\r\n 0done");
    EXPECT_TRUE(sameTable(state.table, beforeMove));
    EXPECT_EQ(state.table.pieceCode[69], CellValue::fromText("5"));
    EXPECT_TRUE(state.table.imageName[69].isUnset());
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(18));
}

TEST_F(CancelTest, ACaptureAlreadyTakenBackIsNotReplayed)
{
    startFresh();
    drag(54, 36);
    drag(9, 27);
    const SquareTable beforeCapture = state.table;
    drag(27, 36);
    drag(36, 45);
    cancel();
    ASSERT_TRUE(sameTable(state.table, beforeCapture));

    // The capturer moves elsewhere; its record pairs by code with the capture's
    // second drop, which was taken back already.
    drag(27, 29);
    view.forgetCalls();
    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "56\r\n 32done");
    EXPECT_TRUE(sameTable(state.table, beforeCapture));
    EXPECT_EQ(state.table.pieceCode[36], CellValue::fromNumber(2));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{27, "YellowB.bmp"}, {29, "board3.bmp"}}));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(27));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(29));
    expectPicturesAgreeWithTable();
}

TEST_F(CancelTest, StartGameForgetsWhatWasTakenBack)
{
    startFresh();
    drag(9, 18);
    drag(54, 45);
    cancel();  // took back the journal's 32nd value

    ASSERT_TRUE(startGame(state, view, diskFiles()));
    drag(54, 45);
    const SquareTable beforeYellowMoves = state.table;
    drag(9, 18);   // the new game's 32nd value
    drag(11, 20);  // two Yellow men in a row on B squares pair by code
    view.forgetCalls();

    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "40\r\n 16done");
    EXPECT_TRUE(sameTable(state.table, beforeYellowMoves));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(18));
}

TEST_F(CancelTest, AJournalWithLineFeedsAloneWorks)
{
    startFresh();
    drag(9, 18);
    const SquareTable beforeWhiteMove = state.table;
    drag(54, 45);
    std::string bytes = journal();
    std::string lf;
    for (char ch : bytes)
        if (ch != '\r')
            lf += ch;
    writeBytes(state.journal.path, lf);
    view.forgetCalls();

    cancel();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, "32\r\n 8done");
    EXPECT_TRUE(sameTable(state.table, beforeWhiteMove));
}

// Damaged journals are tried on every reader, this one included, in
// test_faults.cpp, from the one table in damaged_journals.cpp.

TEST_F(CancelTest, AJournalThatIsAFolderIsRefused)
{
    startFresh();
    drag(9, 18);
    drag(54, 45);
    fs::remove(state.journal.path);
    fs::create_directory(state.journal.path);
    view.forgetCalls();
    view.moveTrace = "before";
    const Snapshot before = take();

    cancel();

    expectRefusedAbout(before, Failure::Kind::NotAFile);
    EXPECT_EQ(view.failures[0].second.found, FileKind::Folder);
}

}  // namespace
}  // namespace orvane::test

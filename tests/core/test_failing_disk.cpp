// After a call the disk fails, the board and the journal tell one story: a
// failure message means nothing changed; a move that shows is on the disk;
// a change that happened but may not be durable is finished and said to be
// so. The same holds when the journal's lock is lost while the game runs,
// when the journal is reached through links, and when it is larger than the
// game reads.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/cancel_last_move.h"
#include "core/diagnostics.h"
#include "core/game_journal.h"
#include "core/game_texts.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_start.h"
#include "journal/journal_writer.h"
#include "journal/lock_guarded_files.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"
#include "tests/support/failing_files.h"

namespace orvane::test {
namespace {

class FailingDisk : public CoreTest {
protected:
    // Start Game through the failing files, and one move made.
    void startWithAMove()
    {
        loadBoard(state, view);
        ASSERT_TRUE(startGame(state, view, files));
        ASSERT_TRUE(handleDrop(state, view, files, 18, 9));
        ASSERT_TRUE(view.messages.empty());
        view.forgetCalls();
    }
    bool dragOn(int from, int to) { return handleDrop(state, view, files, to, from); }
    // The one failure reported since the view was last emptied, and nothing
    // reported done but not durable.
    Failure reported() const
    {
        EXPECT_EQ(view.failures.size(), 1u);
        EXPECT_EQ(view.notDurable.size(), 0u);
        return view.failures.empty() ? Failure{} : view.failures.back().second;
    }
    // The one action reported done but not durable, with why, and no failure.
    std::pair<PlayerAction, Failure> reportedNotDurable() const
    {
        EXPECT_EQ(view.notDurable.size(), 1u);
        EXPECT_EQ(view.failures.size(), 0u);
        return view.notDurable.empty() ? std::pair<PlayerAction, Failure>{}
                                       : view.notDurable.back();
    }
    // The record a drop from `from` to `to` writes on the board as it is now.
    std::string recordOfDrop(int from, int to) const
    {
        return encodeRecord(recordOf(state.table, CellValue::fromNumber(from),
                                     CellValue::fromNumber(from), CellValue::fromNumber(to)));
    }
    bool leftoverBeside() const
    {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".new-") != std::string::npos)
                return true;
        return false;
    }

    FailingFiles files{diskFiles()};
};

// ---------------------------------------------------------------------------
// A drop.

struct DropFault {
    const char* name;
    std::vector<DiskCall> failing;
    bool journalRemovedFirst;  // by hand, before the drop: the drop makes it again
    bool moves;              // the board shows the move, and the player hears it may not be durable
    Failure::Action action;  // what failed: a refusal's, or why the move may not be durable
};

void PrintTo(const DropFault& c, std::ostream* out)
{
    *out << c.name;
}

class DropOnAFailingDisk : public FailingDisk, public ::testing::WithParamInterface<DropFault> {};

TEST_P(DropOnAFailingDisk, ShowsTheMoveOnlyIfItIsInTheJournalAndSaysWhatHappened)
{
    const DropFault& c = GetParam();
    startWithAMove();
    if (c.journalRemovedFirst)
        fs::remove(state.journal.path);
    const std::string before = c.journalRemovedFirst ? std::string() : journal();
    const std::string record = recordOfDrop(54, 45);
    const SquareTable tableBefore = state.table;
    for (DiskCall call : c.failing)
        files.failNext(call);

    EXPECT_EQ(dragOn(54, 45), c.moves);

    Failure failure;
    if (c.moves) {
        const auto [action, why] = reportedNotDurable();
        EXPECT_EQ(action, PlayerAction::MakeMove);
        failure = why;
    } else {
        failure = reported();
        EXPECT_EQ(view.failures.back().first, PlayerAction::MakeMove);
    }
    EXPECT_EQ(failure.kind, Failure::Kind::Other) << failure;
    EXPECT_EQ(failure.action, c.action) << failure;
    EXPECT_EQ(failure.file, state.journal.path);
    EXPECT_EQ(files.failed(), static_cast<int>(c.failing.size()));
    EXPECT_FALSE(leftoverBeside());
    if (c.moves) {
        EXPECT_EQ(journal(), before + record) << "the move shows, so it is in the journal";
        EXPECT_EQ(view.shown[45], "WhiteB.bmp");
    } else {
        EXPECT_TRUE(sameTable(state.table, tableBefore)) << "a refused move changes no cell";
        const bool cutBackFailed = c.failing.size() == 2;
        // Where even the cut back failed, the refused record stays and the
        // game knows where the journal ended before it.
        EXPECT_EQ(fs::exists(state.journal.path) ? journal() : std::string(),
                  cutBackFailed ? before + record : before);
        EXPECT_EQ(state.journal.cutBackTo.has_value(), cutBackFailed);
        if (cutBackFailed) {
            EXPECT_EQ(*state.journal.cutBackTo, static_cast<std::int64_t>(before.size()));
            EXPECT_NE(failure.reason.find("could not be cut back (Input/output error)"),
                      std::string::npos)
                << failure.reason;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    journal, DropOnAFailingDisk,
    ::testing::Values(
        DropFault{"TheRecordsSyncFails", {DiskCall::FileSync}, false, false, Failure::Action::Sync},
        DropFault{"TheRecordsSyncAndItsCutBackFail",
                  {DiskCall::FileSync, DiskCall::CutBack},
                  false,
                  false,
                  Failure::Action::Sync},
        DropFault{"AJournalMadeAgainWhoseSyncFails",
                  {DiskCall::FileSync},
                  true,
                  false,
                  Failure::Action::Sync},
        DropFault{"AJournalMadeAgainWhoseFolderSyncFails",
                  {DiskCall::FolderSync},
                  true,
                  true,
                  Failure::Action::SyncFolder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailingDisk, ARecordLeftUnfinishedIsCutBeforeTheNextOneAndNoRecordFollowsIt)
{
    startWithAMove();
    const std::string before = journal();
    files.failNext(DiskCall::FileSync);
    files.failNext(DiskCall::CutBack);
    EXPECT_FALSE(dragOn(54, 45));

    // While the cut back fails, every move is refused and nothing is added.
    view.forgetCalls();
    const std::string withTheRefusedRecord = journal();
    files.failNext(DiskCall::CutBack);
    EXPECT_FALSE(dragOn(54, 45));
    EXPECT_EQ(reported().kind, Failure::Kind::Other);
    EXPECT_EQ(reported().action, Failure::Action::Truncate);
    EXPECT_EQ(reported().file, state.journal.path);
    EXPECT_EQ(reported().reason,
              "an unfinished record at its end could not be cut back (Input/output error)");
    EXPECT_EQ(journal(), withTheRefusedRecord);

    // Once it works, the refused record goes and the move follows the last
    // whole record; Cancel Last Move takes back that move.
    view.forgetCalls();
    const std::string record = recordOfDrop(54, 45);
    EXPECT_TRUE(dragOn(54, 45));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(journal(), before + record);
    EXPECT_FALSE(state.journal.cutBackTo);
    cancelLastMove(state, view, files);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.shown[54], "WhiteB.bmp");
    EXPECT_EQ(view.shown[45], "board3.bmp");
}

TEST_F(FailingDisk, StartGameForgetsARecordLeftUnfinished)
{
    startWithAMove();
    files.failNext(DiskCall::FileSync);
    files.failNext(DiskCall::CutBack);
    EXPECT_FALSE(dragOn(54, 45));
    ASSERT_TRUE(state.journal.cutBackTo);
    view.forgetCalls();
    EXPECT_TRUE(startGame(state, view, files));
    EXPECT_FALSE(state.journal.cutBackTo);
    EXPECT_EQ(journalLines().size(), 2u * kRecordFields);
}

// A journal put in place by a drop that made it again, or by Start Game,
// whose folder could not be synced: the next drop syncs the folder first, and
// is refused while that fails.
TEST_F(FailingDisk, AJournalWhoseNameIsNotYetDurableHoldsNoFurtherMoveUntilItIs)
{
    for (const bool byStartGame : {false, true}) {
        SCOPED_TRACE(byStartGame ? "made by Start Game" : "made again by a drop");
        view.forgetCalls();
        startWithAMove();
        std::size_t records = 2;
        if (byStartGame) {
            files.failNext(DiskCall::FolderSync);
            EXPECT_TRUE(startGame(state, view, files));
        } else {
            fs::remove(state.journal.path);
            files.failNext(DiskCall::FolderSync);
            EXPECT_TRUE(dragOn(54, 45));
            records = 1;
        }
        EXPECT_TRUE(state.journal.folderUnsynced);
        const std::string made = journal();
        const SquareTable table = state.table;
        const int from = byStartGame ? 9 : 18;
        const int to = byStartGame ? 18 : 27;

        view.forgetCalls();
        files.failNext(DiskCall::FolderSync);
        EXPECT_FALSE(dragOn(from, to));
        EXPECT_EQ(reported().kind, Failure::Kind::Other);
        EXPECT_EQ(reported().action, Failure::Action::SyncFolder);
        EXPECT_EQ(reported().file, state.journal.path);
        EXPECT_EQ(reported().reason, "its folder could not be synced (Input/output error)");
        EXPECT_EQ(journal(), made);
        EXPECT_TRUE(sameTable(state.table, table));

        view.forgetCalls();
        EXPECT_TRUE(dragOn(from, to));
        EXPECT_TRUE(view.messages.empty());
        EXPECT_FALSE(state.journal.folderUnsynced);
        EXPECT_EQ(journalLines().size(), (records + 1) * kRecordFields);
    }
}

// ---------------------------------------------------------------------------
// Start Game.

struct StartFault {
    const char* name;
    DiskCall failing;
    bool starts;  // and the player hears the new journal may not be durable
    Failure::Action action;
};

void PrintTo(const StartFault& c, std::ostream* out)
{
    *out << c.name;
}

class StartGameOnAFailingDisk : public FailingDisk,
                                public ::testing::WithParamInterface<StartFault> {};

TEST_P(StartGameOnAFailingDisk, StartsOnlyWhenTheNewJournalIsInPlace)
{
    const StartFault& c = GetParam();
    startWithAMove();
    ASSERT_TRUE(dragOn(54, 45));
    view.forgetCalls();
    const std::string before = journal();
    const SquareTable tableBefore = state.table;
    files.failNext(c.failing);

    EXPECT_EQ(startGame(state, view, files), c.starts);

    const auto [action, failure] =
        c.starts ? reportedNotDurable() : std::pair{view.failures.at(0).first, reported()};
    EXPECT_EQ(action, PlayerAction::StartGame);
    EXPECT_EQ(failure.kind, Failure::Kind::Other) << failure;
    EXPECT_EQ(failure.action, c.action) << failure;
    EXPECT_EQ(failure.file, state.journal.path);
    EXPECT_FALSE(leftoverBeside());
    if (c.starts) {
        // The new journal is what every reader sees: the new game is on the
        // board, and Cancel Last Move agrees that no move was made in it.
        EXPECT_EQ(journalLines().size(), 2u * kRecordFields);
        EXPECT_EQ(view.shown[9], "YellowB.bmp");
        EXPECT_EQ(view.shown[18], "board3.bmp");
        EXPECT_EQ(view.shown[54], "WhiteB.bmp");
        view.forgetCalls();
        cancelLastMove(state, view, files);
        EXPECT_EQ(view.messages, std::vector<std::string>{kCancelNotPossible});
    } else {
        EXPECT_EQ(journal(), before);
        EXPECT_TRUE(sameTable(state.table, tableBefore));
    }
}

INSTANTIATE_TEST_SUITE_P(journal, StartGameOnAFailingDisk,
                         ::testing::Values(StartFault{"TheNewJournalsSyncFails", DiskCall::FileSync,
                                                      false, Failure::Action::Sync},
                                           StartFault{"ItsRenameFails", DiskCall::Rename, false,
                                                      Failure::Action::Rename},
                                           StartFault{"TheFolderSyncAfterTheRenameFails",
                                                      DiskCall::FolderSync, true,
                                                      Failure::Action::SyncFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The journal's lock, lost while the game runs. On Windows the lock file is
// held open without delete sharing: nobody can remove it while the game
// runs, so it cannot be lost this way.

#ifndef _WIN32
class LostLock : public FailingDisk {
protected:
    void SetUp() override
    {
        FailingDisk::SetUp();
        Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
        ASSERT_TRUE(succeeded(start));
        locked = std::make_unique<LockGuardedFiles>(files, std::move(start->lock), start->journal);
        loadBoard(state, view);
        ASSERT_TRUE(startGame(state, view, *locked));
        ASSERT_TRUE(handleDrop(state, view, *locked, 18, 9));
        view.forgetCalls();
    }
    void TearDown() override
    {
        locked.reset();
        other.reset();
        FailingDisk::TearDown();
    }
    fs::path lockFile() const { return lockFileOf(state.journal.path); }

    // The lost lock, told about the journal the player knows, and why it
    // could not be taken back.
    void expectLockLost(const Failure& failure, const std::string& why) const
    {
        EXPECT_EQ(failure.kind, Failure::Kind::LockLost) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
        EXPECT_NE(failure.reason.find(why), std::string::npos) << failure;
    }

    std::unique_ptr<LockGuardedFiles> locked;
    std::unique_ptr<FileLock> other;  // another copy of the game's
};

TEST_F(LostLock, IsTakenAgainWhenNobodyHoldsItAndTheJournalIsAsThisCopyLeftIt)
{
    fs::remove(lockFile());
    EXPECT_TRUE(handleDrop(state, view, *locked, 45, 54));
    EXPECT_TRUE(view.messages.empty()) << view.messages.front();
    EXPECT_EQ(journalLines().size(), 4u * kRecordFields);
    // Held again: another copy is refused.
    const Result<JournalStart> second = startJournal(diskFiles(), state.journal.path);
    EXPECT_TRUE(failedWith(second, Failure::Kind::Busy, Failure::Action::Lock));
}

TEST_F(LostLock, IsRefusedWhileAnotherCopyHoldsIt)
{
    fs::remove(lockFile());
    Result<JournalStart> otherStart = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(otherStart));
    other = std::move(otherStart->lock);
    const std::string before = journal();
    EXPECT_FALSE(handleDrop(state, view, *locked, 45, 54));
    EXPECT_FALSE(startGame(state, view, *locked));
    ASSERT_EQ(view.failures.size(), 2u);
    for (const auto& [action, failure] : view.failures) {
        expectLockLost(failure, "another copy of the game holds it now");
    }
    EXPECT_EQ(journal(), before);
}

// Same file, same size, yet written again: only its change time tells.
TEST_F(LostLock, IsGivenUpWhenTheJournalChangedMeanwhile)
{
    fs::remove(lockFile());
    const std::string before = journal();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the clock's tick
    writeBytes(state.journal.path, before);
    EXPECT_FALSE(handleDrop(state, view, *locked, 45, 54));
    expectLockLost(reported(), "the journal is no longer as this copy left it");
    EXPECT_EQ(journal(), before);
    // The lock taken for the look was let go again.
    EXPECT_TRUE(succeeded(startJournal(diskFiles(), state.journal.path)));
}

// Start Game's new journal is made, and then, before its rename, the lock
// goes to another copy: the rename is refused and the new file removed.
TEST_F(LostLock, StartGamesRenameIsRefusedWhenTheLockWasLostJustBefore)
{
    const std::string before = journal();
    files.before(DiskCall::FileSync, [&] {
        fs::remove(lockFile());
        auto taken = diskFiles().lock(lockFile());
        ASSERT_TRUE(taken);
        other = std::move(taken.value());
    });
    EXPECT_FALSE(startGame(state, view, *locked));
    ASSERT_TRUE(other);
    expectLockLost(reported(), "another copy of the game holds it now");
    EXPECT_EQ(reported().action, Failure::Action::Rename);
    EXPECT_EQ(journal(), before);
    EXPECT_FALSE(leftoverBeside());
}

#endif

// ---------------------------------------------------------------------------
// A journal reached through links is the file the system opens; its lock
// and its new journals lie beside that file.

#ifndef _WIN32
class LinkedJournal : public CoreTest {
protected:
    fs::path elsewhere() const { return folder / "elsewhere"; }
};

TEST_F(LinkedJournal, IsWrittenWhereTheSystemOpensItWithItsLockBesideIt)
{
    // sub -> elsewhere/dir, LastMove.dat -> sub/../real.dat: the system
    // follows sub first, so ".." is elsewhere, not this folder.
    const fs::path program = folder / "program";
    fs::create_directories(program);
    fs::create_directories(elsewhere() / "dir");
    fs::create_directory_symlink(elsewhere() / "dir", program / "sub");
    fs::create_symlink("sub/../real.dat", program / "LastMove.dat");
    state.journal.path = program / "LastMove.dat";
    writeBytes(elsewhere() / ("real.dat.new-" + std::string(16, 'a')), "half");

    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    EXPECT_EQ(start->journal, fs::canonical(elsewhere()) / "real.dat");
    EXPECT_TRUE(fs::exists(elsewhere() / "real.dat.lock"));
    EXPECT_FALSE(fs::exists(elsewhere() / ("real.dat.new-" + std::string(16, 'a'))))
        << "the leftover beside the real journal";
    LockGuardedFiles files(diskFiles(), std::move(start->lock), start->journal);
    loadBoard(state, view);
    ASSERT_TRUE(startGame(state, view, files));
    ASSERT_TRUE(handleDrop(state, view, files, 18, 9));
    EXPECT_TRUE(view.messages.empty());

    EXPECT_EQ(splitCrLf(readBytes(elsewhere() / "real.dat")).size(), 3u * kRecordFields);
    EXPECT_FALSE(fs::exists(program / "real.dat"));
    EXPECT_TRUE(fs::is_symlink(program / "LastMove.dat"));
}

TEST_F(LinkedJournal, TwoFoldersLinkingToOneJournalShareOneLock)
{
    fs::create_directories(elsewhere());
    for (const char* name : {"one", "two"}) {
        fs::create_directories(folder / name);
        fs::create_symlink(elsewhere() / "LastMove.dat", folder / name / "LastMove.dat");
    }
    const Result<JournalStart> first = startJournal(diskFiles(), folder / "one" / "LastMove.dat");
    ASSERT_TRUE(succeeded(first));
    const Result<JournalStart> second = startJournal(diskFiles(), folder / "two" / "LastMove.dat");
    ASSERT_TRUE(failedWith(second, Failure::Kind::Busy, Failure::Action::Lock));
    EXPECT_EQ(second.failure().file, fs::canonical(elsewhere()) / "LastMove.dat.lock");
    EXPECT_EQ(journalOfLock(second.failure().file), first.value().journal);
}
#endif

// ---------------------------------------------------------------------------
// A journal larger than the game reads.

TEST_F(CoreTest, AJournalLargerThanTheGameReadsIsLeftAsItIsAndRefusedFromItsSize)
{
    startFresh();
    drag(9, 18);
    // Sparse: it costs no disk. The torn record at its end would be cut in a
    // journal the game reads.
    const std::int64_t size = std::int64_t{10} << 30;
    std::error_code ec;
    fs::resize_file(state.journal.path, static_cast<std::uintmax_t>(size), ec);
    if (ec)
        GTEST_SKIP() << "no room for a sparse file here: " << ec.message();
    {
        std::ofstream out(state.journal.path, std::ios::binary | std::ios::app);
        out << " 54 \r\nWhi";
    }
    const auto total = static_cast<std::uintmax_t>(size) + 9;

    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    EXPECT_EQ(fs::file_size(state.journal.path), total);

    view.forgetCalls();
    cancelLastMove(state, view, diskFiles());
    ASSERT_EQ(view.failures.size(), 1u);
    EXPECT_EQ(view.failures[0].first, PlayerAction::TakeBackMove);
    const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
    ASSERT_FALSE(dump.read.ok());
    for (const Failure& refusal : {view.failures[0].second, dump.read.failure()}) {
        EXPECT_EQ(refusal.kind, Failure::Kind::TooLarge) << refusal;
        EXPECT_EQ(refusal.file, state.journal.path);
        EXPECT_NE(refusal.reason.find("it holds 10737418249 bytes"), std::string::npos)
            << refusal.reason;
    }
    // Drops still record.
    view.forgetCalls();
    drag(54, 45);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_GT(fs::file_size(state.journal.path), total);
    fs::remove(state.journal.path);
}

}  // namespace
}  // namespace orvane::test

// What a start does with what a crash left: an append the lock file notes as
// begun is settled by what the journal holds past its start (kept whole, or
// cut back when it is a part of it), new journals Start Game never renamed
// are removed, and every other journal stays exactly as it is, however torn
// it looks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cancel_last_move.h"
#include "journal/former_journal.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_start.h"
#include "journal/journal_writer.h"
#include "journal/lock_guarded_files.h"
#include "journal/pending_append.h"
#include "platform/lock_holder.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

std::string lines(std::initializer_list<const char*> values)
{
    std::string text;
    for (const char* value : values)
        text += std::string(value) + "\r\n";
    return text;
}

// Two seed records, as the first Start Game of a run writes them.
const std::string kSeeds = lines({" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "}) +
                           lines({" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "});
// Yellow from 9 to 18, and the same record again as White from 54 to 45.
const std::string kMove =
    lines({" 9 ", "YellowB.bmp", " 5 ", " 1 ", " 18 ", "board3.bmp", " 5 ", " 0 "});
const std::string kWhiteMove =
    lines({" 54 ", "WhiteB.bmp", " 5 ", " 2 ", " 45 ", "board3.bmp", " 5 ", " 0 "});

// The first `count` lines of a text of CR LF lines.
std::string firstLines(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int line = 0; line < count; ++line)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The lock file as a copy that crashed in an append left it: its process's
// line, then the note of the append `bytes` at `offset` of the journal as it
// is on the disk now (`otherFile`: of another file than the one there).
void leaveNote(const fs::path& journal, std::int64_t offset, const std::string& bytes,
               bool otherFile = false, std::size_t cutNoteBy = 0)
{
    auto opened = diskFiles().open(journal, OpenMode::Read);
    ASSERT_TRUE(opened) << opened.failure().reason;
    const auto facts = opened.value()->facts();
    ASSERT_TRUE(facts);
    const PendingAppend pending{facts.value().identity.index + (otherFile ? 1 : 0), offset, bytes};
    std::string notes = notesOf(pending);
    notes.resize(notes.size() - cutNoteBy);
    opened.value().reset();
    writeBytes(lockFileOf(journal), lockHolderField(4242) + notes);
}

// The journal item one of the break-it run found: a game of captures (Yellow
// 9 onto White 18, Yellow 27 onto White 36, ...) with the first four lines of
// its third record deleted and a fragment at its end. Every group of eight
// lines still passes the record checks; only a crash of this game could tell
// a torn append from it, and none left it.
std::string shiftedMiddleWithALegalLookingTail()
{
    const std::string first =
        lines({" 9 ", "YellowB.bmp", " 5 ", " 1 ", " 18 ", "WhiteB.bmp", " 5 ", " 2 "});
    const std::string second =
        lines({" 27 ", "YellowB.bmp", " 5 ", " 1 ", " 36 ", "WhiteB.bmp", " 5 ", " 2 "});
    const std::string third =
        lines({" 18 ", "YellowB.bmp", " 5 ", " 1 ", " 27 ", "board3.bmp", " 5 ", " 0 "});
    return kSeeds + firstLines(first, 8).substr(firstLines(first, 4).size()) + second + third +
           " 2";
}

struct SettleCase {
    const char* name;
    std::string before;                // the journal before the append
    std::string found;                 // what follows it on the disk
    std::optional<std::string> noted;  // the append the lock file notes, at before's end
    bool cut;
    bool otherFile = false;
    std::size_t cutNoteBy = 0;
};

void PrintTo(const SettleCase& c, std::ostream* out)
{
    *out << c.name;
}

class Settle : public CoreTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settle, CutsBackOnlyAPartOfTheAppendTheLockFileNotes)
{
    const SettleCase& c = GetParam();
    writeBytes(state.journal.path, c.before + c.found);
    if (c.noted)
        leaveNote(state.journal.path, static_cast<std::int64_t>(c.before.size()), *c.noted,
                  c.otherFile, c.cutNoteBy);
    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    EXPECT_EQ(readBytes(state.journal.path), c.cut ? c.before : c.before + c.found);
    // Settled once: a second start finds nothing left to do.
    start->lock.reset();
    const std::string settled = readBytes(state.journal.path);
    Result<JournalStart> again = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(again));
    EXPECT_EQ(readBytes(state.journal.path), settled);
}

std::vector<SettleCase> settleCases()
{
    const std::string nul(kWhiteMove.size(), '\0');
    const std::string journal = kSeeds + kMove;
    const std::string torn = lines({" 54 ", "WhiteB.bmp", " 5 "});
    const std::string withoutCrLf = kWhiteMove.substr(0, kWhiteMove.size() - 2);
    const std::string unended = journal.substr(0, journal.size() - 2);
    return {
        // What a crash during the noted append leaves.
        {"ThreeLinesOfTheRecord", journal, torn, kWhiteMove, true},
        {"CutInsideAName", journal, lines({" 54 "}) + "Whi", kWhiteMove, true},
        {"TheRecordWithoutItsCrLf", journal, withoutCrLf, kWhiteMove, true},
        {"OnlyNulBytes", journal, nul, kWhiteMove, true},
        {"FewerNulBytesThanTheRecord", journal, nul.substr(7), kWhiteMove, true},
        {"HalfTheRecordThenNulBytes", journal, lines({" 54 ", "WhiteB.bmp"}) + nul.substr(18),
         kWhiteMove, true},
        {"ALineEndTheAppendAddedAndAPartOfItsRecord", unended, "\r\n" + torn, "\r\n" + kWhiteMove,
         true},
        {"TheSeedsAndAPartOfTheFirstRecord", kSeeds, " 9", kMove, true},
        // The append done, or not begun: nothing to cut.
        {"TheRecordWhole", journal, kWhiteMove, kWhiteMove, false},
        {"NothingPastItsStart", journal, "", kWhiteMove, false},
        // Not what the noted append wrote: left as it is.
        {"MoreNulBytesThanTheRecord", journal, nul + std::string(1, '\0'), kWhiteMove, false},
        {"TheRecordAndMore", journal, kWhiteMove + " 9 ", kWhiteMove, false},
        {"AnotherRecord", journal, torn, kMove, false},
        {"NamesInAnotherLetterCase", journal, lines({" 54 ", "WHITEB.BMP"}), kWhiteMove, false},
        {"TextAfterNulBytes", journal, std::string(5, '\0') + "x", kWhiteMove, false},
        {"ANoteOfAnotherFile", journal, torn, kWhiteMove, false, true},
        {"ANoteCutShort", journal, torn, kWhiteMove, false, false, 3},
        // No note: whatever the journal holds, no crash of this game left it.
        {"NoNoteAndThreeLinesOfARecord", journal, torn, std::nullopt, false},
        {"NoNoteAndNulBytes", journal, nul, std::nullopt, false},
        {"NoNoteAndARecordWithoutItsCrLf", journal, withoutCrLf, std::nullopt, false},
        {"NoNoteAndAShiftedMiddleWithALegalLookingTail", shiftedMiddleWithALegalLookingTail(), "",
         std::nullopt, false},
        {"NoNoteAndHalfARecordMissingInTheMiddle", kSeeds + firstLines(kMove, 4) + kWhiteMove, torn,
         std::nullopt, false},
        {"NoNoteAndGarbage", journal, "hello", std::nullopt, false},
    };
}

INSTANTIATE_TEST_SUITE_P(start, Settle, ::testing::ValuesIn(settleCases()),
                         [](const ::testing::TestParamInfo<SettleCase>& info) {
                             return std::string(info.param.name);
                         });

// A journal shorter than where the noted append began is not this append's
// doing: left as it is.
TEST_F(CoreTest, AJournalShorterThanTheNotedAppendsStartIsLeftAsItIs)
{
    const std::string journal = kSeeds + kMove;
    writeBytes(state.journal.path, journal);
    leaveNote(state.journal.path, static_cast<std::int64_t>(journal.size() + 1), kWhiteMove);
    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    EXPECT_EQ(readBytes(state.journal.path), journal);
}

// The noted record cut after each of its bytes, as a crash may cut an append:
// cut back every time; whole, kept.
TEST_F(CoreTest, TheNotedRecordCutAfterAnyByteIsCutBack)
{
    const std::string journal = kSeeds + kMove;
    for (std::size_t cut = 1; cut <= kWhiteMove.size(); ++cut) {
        const std::string torn = kWhiteMove.substr(0, cut);
        writeBytes(state.journal.path, journal + torn);
        leaveNote(state.journal.path, static_cast<std::int64_t>(journal.size()), kWhiteMove);
        Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
        ASSERT_TRUE(succeeded(start));
        const bool whole = cut == kWhiteMove.size();
        EXPECT_EQ(readBytes(state.journal.path), whole ? journal + torn : journal)
            << "cut after byte " << cut;
    }
}

// A drop notes its append and lets the note go once the record is synced;
// Start Game lets a note of the old journal go once the new one is in place.
TEST_F(CoreTest, TheLockFileNotesAnAppendOnlyWhileItIsUnderWay)
{
    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    LockGuardedFiles files(diskFiles(), std::move(start->lock), start->journal);
    FileLock& lock = *files.heldLock();
    loadBoard(state, view);
    ASSERT_TRUE(startGame(state, view, files));
    handleDrop(state, view, files, 18, 9);
    ASSERT_EQ(view.failures.size(), 0u);
    EXPECT_EQ(lock.readNotes().valueOr("?"), "");
    EXPECT_EQ(readBytes(lockFileOf(state.journal.path)).size(), kLockHolderBytes);

    const PendingAppend old{1, 5, "x"};
    ASSERT_TRUE(succeeded(lock.writeNotes(notesOf(old), true)));
    ASSERT_TRUE(startGame(state, view, files));
    EXPECT_EQ(lock.readNotes().valueOr("?"), "");
}

// Journals made by hand before the game starts, torn-looking tails included,
// are not the game's to mend: the start leaves them byte for byte, whatever
// the lock file a clean exit left says, and Cancel Last Move refuses each one
// that does not read as whole records, naming the journal.
TEST_F(CoreTest, AHandMadeJournalIsLeftByTheStartAndRefusedByCancel)
{
    const std::string journal = kSeeds + kMove;
    for (const std::string& made :
         {shiftedMiddleWithALegalLookingTail(), journal + lines({" 54 ", "WhiteB.bmp", " 5 "}),
          journal + " 5", journal + std::string(40, '\0'),
          kSeeds + firstLines(kMove, 4) + kWhiteMove + lines({" 54 "})}) {
        // A game played and ended: its lock file holds its name and no note.
        view.forgetCalls();
        startFresh();
        drag(9, 18);
        {
            Result<JournalStart> played = startJournal(diskFiles(), state.journal.path);
            ASSERT_TRUE(succeeded(played));
            LockGuardedFiles files(diskFiles(), std::move(played->lock), played->journal);
            handleDrop(state, view, files, 45, 54);
            ASSERT_EQ(view.failures.size(), 0u);
        }
        writeBytes(state.journal.path, made);
        Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
        ASSERT_TRUE(succeeded(start));
        EXPECT_EQ(readBytes(state.journal.path), made);
        view.forgetCalls();
        LockGuardedFiles files(diskFiles(), std::move(start->lock), start->journal);
        cancelLastMove(state, view, files);
        ASSERT_EQ(view.failures.size(), 1u);
        EXPECT_EQ(view.failures[0].first, PlayerAction::TakeBackMove);
        EXPECT_EQ(view.failures[0].second.file, state.journal.path);
        EXPECT_EQ(readBytes(state.journal.path), made);
    }
}

// A last record kept without its line end is ended before the next one, so
// the two never run together, and Cancel Last Move takes back the new one.
TEST_F(CoreTest, TheNextRecordAfterALastLineWithoutItsEndStartsOnALineOfItsOwn)
{
    struct Case {
        const char* name;
        std::size_t cut;       // bytes cut off the end of the journal
        const char* lastLine;  // the line before the next record, as it then reads
    };
    for (const Case& c : {Case{"no CR LF", 2, " 0 "}, Case{"a lone CR", 1, " 0 "},
                          Case{"no space either", 3, " 0"}}) {
        startFresh();
        drag(9, 18);
        std::string bytes = readBytes(state.journal.path);
        bytes.resize(bytes.size() - c.cut);
        writeBytes(state.journal.path, bytes);
        view.forgetCalls();
        drag(54, 45);
        const std::vector<std::string> after = journalLines();
        ASSERT_EQ(after.size(), 4u * kRecordFields) << c.name;
        EXPECT_EQ(after[3 * kRecordFields - 1], c.lastLine) << c.name;
        EXPECT_EQ(after[3 * kRecordFields], " 54 ") << c.name;
        cancelLastMove(state, view, diskFiles());
        EXPECT_EQ(view.messages, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(view.shown[54], "WhiteB.bmp") << c.name;
        EXPECT_EQ(view.shown[45], "board3.bmp") << c.name;
        EXPECT_EQ(view.shown[18], "YellowB.bmp") << c.name;
    }
}

TEST_F(CoreTest, StartRemovesOnlyTheNewJournalsStartGameLeftBehind)
{
    writeBytes(state.journal.path, kSeeds);
    const fs::path folder = state.journal.path.parent_path();
    const std::vector<const char*> leftovers = {"LastMove.dat.new-0123456789abcdef",
                                                "LastMove.dat.new-ffffffffffffffff"};
    std::vector<const char*> others = {"LastMove.dat.new-0123", "Other.dat.new-0123456789abcdef",
                                       "LastMove.dat.new-0123456789abcdef0", "notes.txt"};
#ifndef _WIN32
    // Start Game writes lower-case digits; a name in upper case is not its own
    // (on Windows it is the same name).
    others.push_back("LastMove.dat.new-0123456789ABCDEF");
#endif
    for (const char* name : leftovers)
        writeBytes(folder / name, "half");
    for (const char* name : others)
        writeBytes(folder / name, "keep");

    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(start));
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : others)
        EXPECT_EQ(readBytes(folder / name), "keep") << name;
    EXPECT_EQ(readBytes(state.journal.path), kSeeds);
}

TEST_F(CoreTest, ASecondStartOnAHeldJournalIsRefusedAsBusyAboutItsLockFile)
{
    Result<JournalStart> first = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(first));
    const Result<JournalStart> second = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(failedWith(second, Failure::Kind::Busy, Failure::Action::Lock));
    EXPECT_EQ(second.failure().file, lockFileOf(state.journal.path));
    EXPECT_EQ(journalOfLock(second.failure().file), state.journal.path);
    first->lock.reset();
    EXPECT_TRUE(succeeded(startJournal(diskFiles(), state.journal.path)));
}

TEST_F(CoreTest, ALockFileThatIsNoFileIsRefusedNamingIt)
{
    const fs::path lock = lockFileOf(state.journal.path);
    fs::create_directory(lock);
    const Result<JournalStart> start = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(failedWith(start, Failure::Kind::NotAFile, Failure::Action::Lock));
    EXPECT_EQ(start.failure().found, FileKind::Folder);
    EXPECT_EQ(start.failure().reason, notAFileReason(FileKind::Folder));
    EXPECT_EQ(start.failure().file, lock);
}

// The files as a copy writes once it holds its lock: when the lock file at
// the journal is no longer its own (the folder moved away and made again by
// another copy), nothing is written there.
TEST_F(CoreTest, ACopyWritesOnlyTheJournalWhoseLockItHolds)
{
    Result<JournalStart> mine = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(mine));
    LockGuardedFiles files(diskFiles(), std::move(mine->lock), mine->journal);
    loadBoard(state, view);
    ASSERT_TRUE(startGame(state, view, files));
    handleDrop(state, view, files, 18, 9);
    ASSERT_EQ(view.messages, std::vector<std::string>{});

    const fs::path folder = state.journal.path.parent_path();
    fs::rename(folder, folder.string() + "-moved");
    fs::create_directory(folder);
    Result<JournalStart> other = startJournal(diskFiles(), state.journal.path);
    ASSERT_TRUE(succeeded(other));
    writeBytes(state.journal.path, kSeeds);

    EXPECT_FALSE(handleDrop(state, view, files, 27, 18));
    EXPECT_FALSE(startGame(state, view, files));
    ASSERT_EQ(view.failures.size(), 2u);
    EXPECT_EQ(view.failures[0].first, PlayerAction::MakeMove);
    EXPECT_EQ(view.failures[1].first, PlayerAction::StartGame);
    for (const auto& [action, failure] : view.failures) {
        EXPECT_EQ(failure.kind, Failure::Kind::LockLost) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
    }
    EXPECT_EQ(readBytes(state.journal.path), kSeeds);
    other->lock.reset();
    std::error_code ignored;
    fs::remove_all(folder.string() + "-moved", ignored);
}

// A journal an earlier version kept in the program's folder (root's, under
// /usr), moved by the start into the journal's place. What stands at the
// journal's place is never overwritten nor written through, and what the
// former place holds is moved only as a plain file, whole, once.
struct FormerCase {
    const char* name;
    std::function<void(const fs::path& former, const fs::path& journal)> arrange;
    bool moved;             // the former journal is gone, its bytes in the journal's place
    bool journalUntouched;  // the journal's place is as arranged (when not moved)
};

void PrintTo(const FormerCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string kFormer = kSeeds + kMove;

class FormerJournal : public CoreTest, public ::testing::WithParamInterface<FormerCase> {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        programFolder = folder / "program";
        fs::create_directory(programFolder);
        former = programFolder / "LastMove.dat";
    }
    fs::path programFolder;
    fs::path former;
};

TEST_P(FormerJournal, MovesOnlyAPlainJournalAndNeverOverwritesTheJournalsPlace)
{
    const FormerCase& c = GetParam();
    c.arrange(former, state.journal.path);
    const fs::path elsewhere = folder / "elsewhere";
    std::error_code ec;
    const bool journalWasLink = fs::is_symlink(state.journal.path, ec);
    const std::string journalBefore =
        fs::is_regular_file(state.journal.path, ec) ? readBytes(state.journal.path) : "";
    const fs::file_type formerKind = fs::symlink_status(former).type();
    const auto formerBytes = [&] {
        return fs::is_regular_file(fs::symlink_status(former)) ? readBytes(former) : "";
    };
    const std::string formerBefore = formerBytes();

    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path, former);
    ASSERT_TRUE(succeeded(start));
    ASSERT_TRUE(succeeded(start->formerMoved)) << start->formerMoved.failure();
    EXPECT_EQ(start->formerMoved.value(), c.moved);
    if (c.moved) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(former)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(lockFileOf(former))));
        EXPECT_EQ(readBytes(state.journal.path), kFormer);
    } else {
        EXPECT_EQ(fs::symlink_status(former).type(), formerKind);
        EXPECT_EQ(formerBytes(), formerBefore);
        if (c.journalUntouched) {
            EXPECT_EQ(fs::is_symlink(state.journal.path, ec), journalWasLink);
            if (fs::is_regular_file(fs::symlink_status(state.journal.path))) {
                EXPECT_EQ(readBytes(state.journal.path), journalBefore);
            }
        }
        EXPECT_FALSE(fs::exists(elsewhere)) << "written through a link";
    }
    // No new journal is left beside either.
    for (const fs::path& place : {programFolder, folder})
        for (const auto& entry : fs::directory_iterator(place))
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos)
                << entry.path();
}

std::vector<FormerCase> formerCases()
{
    const auto plain = [](const fs::path& former, const fs::path&) { writeBytes(former, kFormer); };
    return {
        {"APlainJournalWithNoneInItsNewPlace", plain, true, false},
        {"WithItsLockFileBesideIt",
         [&](const fs::path& former, const fs::path& journal) {
             plain(former, journal);
             writeBytes(lockFileOf(former), "4242\n");
         },
         true, false},
        {"ATornAppendSettledBeforeItMoves",
         [&](const fs::path& former, const fs::path&) {
             // As the earlier copy's crash left it: its lock file notes the
             // append, of which three lines reached the disk.
             writeBytes(former, kFormer + firstLines(kWhiteMove, 3));
             leaveNote(former, static_cast<std::int64_t>(kFormer.size()), kWhiteMove);
         },
         true, false},
        {"TheSameBytesAlreadyInItsNewPlace",
         [&](const fs::path& former, const fs::path& journal) {
             plain(former, journal);
             writeBytes(journal, kFormer);
         },
         true, false},
        {"NothingToMove", [](const fs::path&, const fs::path&) {}, false, true},
        {"AnotherJournalInItsNewPlace",
         [&](const fs::path& former, const fs::path& journal) {
             plain(former, journal);
             writeBytes(journal, kSeeds);
         },
         false, true},
#ifndef _WIN32  // Wine makes no symbolic links
        {"ALinkInItsNewPlaceToNoFile",
         [&](const fs::path& former, const fs::path& journal) {
             plain(former, journal);
             fs::create_symlink(journal.parent_path() / "elsewhere", journal);
         },
         false, true},
#endif
        {"AFolderInItsNewPlace",
         [&](const fs::path& former, const fs::path& journal) {
             plain(former, journal);
             fs::create_directory(journal);
         },
         false, true},
#ifndef _WIN32
        {"ALinkInTheFormerPlace",
         [&](const fs::path& former, const fs::path& journal) {
             writeBytes(journal.parent_path() / "planted", kFormer);
             fs::create_symlink(journal.parent_path() / "planted", former);
         },
         false, true},
#endif
        {"AFolderInTheFormerPlace",
         [](const fs::path& former, const fs::path&) { fs::create_directory(former); }, false,
         true},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, FormerJournal, ::testing::ValuesIn(formerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// While a copy of the earlier version plays with it, it stays where it is,
// and the next start moves it.
TEST_F(CoreTest, AFormerJournalInPlayStaysForTheNextStart)
{
    const fs::path program = folder / "program";
    fs::create_directory(program);
    const fs::path former = program / "LastMove.dat";
    writeBytes(former, kFormer);
    Result<JournalStart> playing = startJournal(diskFiles(), former);
    ASSERT_TRUE(succeeded(playing));

    Result<JournalStart> start = startJournal(diskFiles(), state.journal.path, former);
    ASSERT_TRUE(succeeded(start));
    EXPECT_TRUE(failedWith(start->formerMoved, Failure::Kind::Busy, Failure::Action::Lock));
    EXPECT_EQ(readBytes(former), kFormer);
    EXPECT_FALSE(fs::exists(state.journal.path));

    playing->lock.reset();
    start->lock.reset();
    start = startJournal(diskFiles(), state.journal.path, former);
    ASSERT_TRUE(succeeded(start));
    EXPECT_TRUE(succeeded(start->formerMoved) && start->formerMoved.value());
    EXPECT_EQ(readBytes(state.journal.path), kFormer);
    EXPECT_FALSE(fs::exists(former));
}

}  // namespace
}  // namespace orvane::test

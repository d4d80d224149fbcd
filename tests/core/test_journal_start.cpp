// What a start does with what a crash left: a record torn while it was being
// appended is cut back to the last whole record, NUL bytes a power cut left at
// the end go with it, new journals Start Game never renamed are removed, and
// anything else that is wrong with the journal stays exactly as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cancel_last_move.h"
#include "core/former_journal.h"
#include "core/journal_format.h"
#include "core/journal_reader.h"
#include "core/journal_start.h"
#include "core/journal_writer.h"
#include "core/lock_guarded_files.h"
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

// The text without its line `index` (0-based).
std::string withoutLine(const std::string& text, int index)
{
    return firstLines(text, index) + text.substr(firstLines(text, index + 1).size());
}

struct TailCase {
    const char* name;
    std::string whole;  // what stays
    std::string tail;   // what follows it
    bool cut;
};

void PrintTo(const TailCase& c, std::ostream* out)
{
    *out << c.name;
}

class TornTail : public CoreTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(TornTail, IsCutBackOnlyWhenItIsTheStartOfARecordTheGameWrites)
{
    const TailCase& c = GetParam();
    writeBytes(state.journalPath, c.whole + c.tail);
    Result<JournalStart> start = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(succeeded(start));
    ASSERT_TRUE(succeeded(start->mended));
    EXPECT_EQ(start->mended.value(), c.cut);
    EXPECT_EQ(readBytes(state.journalPath), c.cut ? c.whole : c.whole + c.tail);
}

std::vector<TailCase> tailCases()
{
    const std::string nul(40, '\0');
    const std::string journal = kSeeds + kMove;
    const std::string seed = firstLines(kSeeds, kRecordFields);
    const std::string torn = lines({" 54 ", "WhiteB.bmp", " 5 "});
    const std::string whiteWithoutItsCrLf = kWhiteMove.substr(0, kWhiteMove.size() - 2);
    return {
        // What a crash during an append leaves.
        {"ThreeLinesOfARecord", journal, torn, true},
        {"SevenLinesAndASpace", journal, firstLines(kWhiteMove, 7) + " ", true},
        {"CutInsideAName", journal, lines({" 54 "}) + "Whi", true},
        {"CutInsideANumber", kSeeds, " 1", true},
        {"OnlyNulBytes", journal, nul, true},
        {"HalfARecordThenNulBytes", journal, lines({" 54 ", "WhiteB.bmp"}) + nul, true},
        {"ABlockOfNulBytesLongerThanALine", journal, torn + std::string(8192, '\0'), true},
        {"AWholeRecordWithoutItsCrLfThenNulBytes", journal, whiteWithoutItsCrLf + nul, true},
        {"NamesInAnyLetterCase", journal, lines({" 54 ", "WHITEB.BMP", " 5 "}), true},
        {"TwoSeedRecordsAndATornTail", kSeeds, lines({" 9 ", "YellowB.bmp"}), true},
        // A drop that found no journal made it with its own record.
        {"ADropMadeTheJournalAndTheNextRecordIsTorn", kMove, torn, true},
        {"ADropMadeTheJournalAndNulBytesFollow", kMove, nul, true},
        // A last record whole but for its line end reads as that record.
        {"AWholeLastRecordWithoutItsCrLf", journal, whiteWithoutItsCrLf, false},
        {"AWholeLastRecordEndingInALoneCr", journal, kWhiteMove.substr(0, kWhiteMove.size() - 1),
         false},
        {"AWholeLastRecordWithoutItsLastSpace", journal,
         kWhiteMove.substr(0, kWhiteMove.size() - 3), false},
        // Whole journals, and damage a crash does not leave: kept as they are.
        {"WholeJournal", journal, "", false},
        {"WholeJournalOfTwoMoves", journal + kWhiteMove, "", false},
        {"FewerThanTwoWholeRecords", seed, lines({" 9 ", "YellowB.bmp"}), false},
        {"OneSeedRecordAndSevenLinesOfTheNext", seed, firstLines(seed, 7), false},
        {"TwoSeedRecordsThatDiffer", seed + withoutLine(seed, 1) + lines({"YellowB.bmp"}), torn,
         false},
        {"HalfARecordMissingInTheMiddle", kSeeds + firstLines(kMove, 4) + kWhiteMove, torn, false},
        {"HalfARecordAddedInTheMiddle", kSeeds + kMove + firstLines(kMove, 4) + kWhiteMove, torn,
         false},
        {"OneLineMissingInTheMiddle", kSeeds + withoutLine(kMove, 2) + kWhiteMove, torn, false},
        {"OneLineAddedInTheMiddle", kSeeds + kMove + lines({" 5 "}) + kWhiteMove, torn, false},
        {"ARecordThatFailsTheChecksBeforeTheTail",
         kSeeds + lines({" 9 ", "YellowR.bmp", " 5 ", " 1 ", " 18 ", "board3.bmp", " 5 ", " 0 "}),
         torn, false},
        {"LfOnlyLinesBeforeTheTail",
         " 69 \n\n 5 \n 1 \n\n\n 5 \n 1 \n 69 \n\n 5 \n 1 \n\n\n 5 \n 1 \n", torn, false},
        {"ACellOffTheBoard", journal, lines({" 70 ", "YellowB.bmp"}), false},
        {"APictureOfTheOtherColor", journal, lines({" 54 ", "WhiteR.bmp"}), false},
        {"TheWrongPieceCode", journal, lines({" 54 ", "WhiteB.bmp", " 5 ", " 1 "}), false},
        {"NumbersWithoutTheirSpaces", journal, lines({"54"}), false},
        {"LfOnlyLineEnds", journal, " 54 \nWhiteB.bmp\n", false},
        {"NulBytesInsideTheTail", journal, " 54 \r\n" + std::string(3, '\0') + "x", false},
        {"TextAfterTheNulBytes", journal, nul + "x", false},
        {"AnEmptyLine", journal, "\r\n", false},
        {"GarbageLine", journal, "hello", false},
    };
}

INSTANTIATE_TEST_SUITE_P(start, TornTail, ::testing::ValuesIn(tailCases()),
                         [](const ::testing::TestParamInfo<TailCase>& info) {
                             return std::string(info.param.name);
                         });

// A record cut after each of its bytes, as a crash may cut an append: cut
// back, except where what is left reads as the whole record (cut after the
// last digit, its space, or the CR before the last LF).
TEST_F(CoreTest, ARecordCutAfterAnyByteIsCutBackUnlessItReadsWhole)
{
    const std::string journal = kSeeds + kMove;
    for (std::size_t cut = 1; cut < kWhiteMove.size(); ++cut) {
        const std::string torn = kWhiteMove.substr(0, cut);
        writeBytes(state.journalPath, journal + torn);
        Result<JournalStart> start = startJournal(diskFiles(), state.journalPath);
        ASSERT_TRUE(succeeded(start));
        const bool readsWhole = cut >= kWhiteMove.size() - 3;
        ASSERT_TRUE(succeeded(start->mended));
        EXPECT_EQ(start->mended.value(), !readsWhole) << "cut after byte " << cut;
        EXPECT_EQ(readBytes(state.journalPath), readsWhole ? journal + torn : journal)
            << "cut after byte " << cut;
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
        std::string bytes = readBytes(state.journalPath);
        bytes.resize(bytes.size() - c.cut);
        writeBytes(state.journalPath, bytes);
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
    writeBytes(state.journalPath, kSeeds);
    const fs::path folder = state.journalPath.parent_path();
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

    Result<JournalStart> start = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(succeeded(start));
    ASSERT_TRUE(succeeded(start->leftoversRemoved));
    EXPECT_EQ(start->leftoversRemoved.value(), 2);
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : others)
        EXPECT_EQ(readBytes(folder / name), "keep") << name;
    EXPECT_EQ(readBytes(state.journalPath), kSeeds);
}

TEST_F(CoreTest, ASecondStartOnAHeldJournalIsRefusedAsBusyAboutItsLockFile)
{
    Result<JournalStart> first = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(succeeded(first));
    const Result<JournalStart> second = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(failedWith(second, Failure::Kind::Busy, Failure::Action::Lock));
    EXPECT_EQ(second.failure().file, lockFileOf(state.journalPath));
    EXPECT_EQ(journalOfLock(second.failure().file), state.journalPath);
    first->lock.reset();
    EXPECT_TRUE(succeeded(startJournal(diskFiles(), state.journalPath)));
}

TEST_F(CoreTest, ALockFileThatIsNoFileIsRefusedNamingIt)
{
    const fs::path lock = lockFileOf(state.journalPath);
    fs::create_directory(lock);
    const Result<JournalStart> start = startJournal(diskFiles(), state.journalPath);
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
    Result<JournalStart> mine = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(succeeded(mine));
    LockGuardedFiles files(diskFiles(), std::move(mine->lock), mine->journal);
    loadBoard(state, view);
    ASSERT_TRUE(startGame(state, view, files));
    handleDrop(state, view, files, 18, 9);
    ASSERT_EQ(view.messages, std::vector<std::string>{});

    const fs::path folder = state.journalPath.parent_path();
    fs::rename(folder, folder.string() + "-moved");
    fs::create_directory(folder);
    Result<JournalStart> other = startJournal(diskFiles(), state.journalPath);
    ASSERT_TRUE(succeeded(other));
    writeBytes(state.journalPath, kSeeds);

    EXPECT_FALSE(handleDrop(state, view, files, 27, 18));
    EXPECT_FALSE(startGame(state, view, files));
    ASSERT_EQ(view.failures.size(), 2u);
    EXPECT_EQ(view.failures[0].first, PlayerAction::MakeMove);
    EXPECT_EQ(view.failures[1].first, PlayerAction::StartGame);
    for (const auto& [action, failure] : view.failures) {
        EXPECT_EQ(failure.kind, Failure::Kind::LockLost) << failure;
        EXPECT_EQ(failure.file, state.journalPath) << failure;
    }
    EXPECT_EQ(readBytes(state.journalPath), kSeeds);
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
    c.arrange(former, state.journalPath);
    const fs::path elsewhere = folder / "elsewhere";
    std::error_code ec;
    const bool journalWasLink = fs::is_symlink(state.journalPath, ec);
    const std::string journalBefore =
        fs::is_regular_file(state.journalPath, ec) ? readBytes(state.journalPath) : "";
    const fs::file_type formerKind = fs::symlink_status(former).type();
    const auto formerBytes = [&] {
        return fs::is_regular_file(fs::symlink_status(former)) ? readBytes(former) : "";
    };
    const std::string formerBefore = formerBytes();

    Result<JournalStart> start = startJournal(diskFiles(), state.journalPath, former);
    ASSERT_TRUE(succeeded(start));
    ASSERT_TRUE(succeeded(start->formerMoved)) << start->formerMoved.failure();
    EXPECT_EQ(start->formerMoved.value(), c.moved);
    if (c.moved) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(former)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(lockFileOf(former))));
        EXPECT_EQ(readBytes(state.journalPath), kFormer);
    } else {
        EXPECT_EQ(fs::symlink_status(former).type(), formerKind);
        EXPECT_EQ(formerBytes(), formerBefore);
        if (c.journalUntouched) {
            EXPECT_EQ(fs::is_symlink(state.journalPath, ec), journalWasLink);
            if (fs::is_regular_file(fs::symlink_status(state.journalPath))) {
                EXPECT_EQ(readBytes(state.journalPath), journalBefore);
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
        {"ATornTailMendedBeforeItMoves",
         [&](const fs::path& former, const fs::path&) {
             writeBytes(former, kFormer + firstLines(kWhiteMove, 3));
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

    Result<JournalStart> start = startJournal(diskFiles(), state.journalPath, former);
    ASSERT_TRUE(succeeded(start));
    EXPECT_TRUE(failedWith(start->formerMoved, Failure::Kind::Busy, Failure::Action::Lock));
    EXPECT_EQ(readBytes(former), kFormer);
    EXPECT_FALSE(fs::exists(state.journalPath));

    playing->lock.reset();
    start->lock.reset();
    start = startJournal(diskFiles(), state.journalPath, former);
    ASSERT_TRUE(succeeded(start));
    EXPECT_TRUE(succeeded(start->formerMoved) && start->formerMoved.value());
    EXPECT_EQ(readBytes(state.journalPath), kFormer);
    EXPECT_FALSE(fs::exists(former));
}

}  // namespace
}  // namespace orvane::test

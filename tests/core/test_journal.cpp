#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// A seed record written at the first Start Game of a run: no drag yet, no image names yet.
const std::vector<std::string> kFirstSeed = {" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "};

std::vector<std::string> twice(const std::vector<std::string>& record)
{
    std::vector<std::string> lines = record;
    lines.insert(lines.end(), record.begin(), record.end());
    return lines;
}

using JournalFile = CoreTest;

TEST_F(JournalFile, StartGameReplacesAJournalLeftByAnEarlierRun)
{
    writeBytes(state.journal.path, crLfLines({" 9 ", "YellowB.bmp", " 5 ", " 1 "}) + "tail");
    startFresh();
    EXPECT_EQ(journal(), crLfLines(twice(kFirstSeed)));
}

TEST_F(JournalFile, AMoveAppendsOneRecordOfBothCellsAsTheyWere)
{
    startFresh();
    drag(9, 18);
    EXPECT_EQ(journal(),
              crLfLines(twice(kFirstSeed)) + crLfLines({" 9 ", "YellowB.bmp", " 5 ", " 1 ", " 18 ",
                                                        "board3.bmp", " 5 ", " 0 "}));
    EXPECT_EQ(journalLines().size(), 24u);
}

TEST_F(JournalFile, ACaptureLeavesTwoRecordsWithTheCapturersCodeInBoth)
{
    startFresh();
    drag(54, 36);  // a White man walks into reach
    drag(9, 27);
    drag(27, 36);  // takes it
    drag(36, 45);  // and goes on beyond
    const std::vector<std::string> lines = journalLines();
    ASSERT_EQ(lines.size(), 48u);
    const std::vector<std::string> first(lines.begin() + 32, lines.begin() + 40);
    const std::vector<std::string> second(lines.begin() + 40, lines.end());
    EXPECT_EQ(first, (std::vector<std::string>{" 27 ", "YellowB.bmp", " 5 ", " 1 ", " 36 ",
                                               "WhiteB.bmp", " 5 ", " 2 "}));
    EXPECT_EQ(second, (std::vector<std::string>{" 36 ", "YellowB.bmp", " 5 ", " 1 ", " 45 ",
                                                "board3.bmp", " 5 ", " 0 "}));
}

struct SeedCase {
    const char* name;
    bool startedBefore;
    std::vector<std::pair<int, int>> drags;  // from, to
    std::vector<std::string> seed;
};

class SeedRecord : public CoreTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedRecord, DescribesTheBoardAsItStoodWhenStartGameWasPressed)
{
    const SeedCase& c = GetParam();
    ASSERT_FALSE(fs::exists(state.journal.path));  // no journal yet: nothing to delete
    loadBoard(state, view);
    if (c.startedBefore) {
        ASSERT_TRUE(startGame(state, view, diskFiles()));
    }
    for (const auto& [from, to] : c.drags)
        drag(from, to);
    ASSERT_TRUE(startGame(state, view, diskFiles()));
    EXPECT_EQ(journal(), crLfLines(twice(c.seed)));
    // The board is back in the starting position whatever the seed says.
    EXPECT_EQ(state.table.pieceCode[9], CellValue::fromNumber(1));
    EXPECT_EQ(state.table.imageName[18], CellValue::fromText("board3.bmp"));
}

INSTANTIATE_TEST_SUITE_P(
    journal, SeedRecord,
    ::testing::Values(
        SeedCase{"FirstStartGameWithNoJournal", false, {}, kFirstSeed},
        SeedCase{"SecondStartGameWithoutADrag",
                 true,
                 {},
                 {" 69 ", "YellowB.bmp", " 5 ", " 1 ", "", "YellowB.bmp", " 5 ", " 1 "}},
        SeedCase{"AfterAMove",
                 true,
                 {{9, 18}},
                 {" 69 ", "board3.bmp", " 5 ", " 0 ", " 18 ", "YellowB.bmp", " 5 ", " 1 "}},
        SeedCase{"AfterARefusedDrop",
                 true,
                 {{9, 17}},
                 {" 69 ", "YellowB.bmp", " 5 ", " 1 ", " 17 ", "board2.bmp", " 10 ", " 0 "}}),
    [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

TEST_F(JournalFile, AJournalOfOneRunReadsBackInTheNextWithItsKindsOfValue)
{
    startFresh();
    drag(9, 18);

    std::vector<CellValue> values;
    JournalReader reader(diskFiles(), state.journal.path);
    while (!reader.atEnd())
        values.push_back(reader.next());
    ASSERT_TRUE(succeeded(reader.status()));
    const CellValue unset;
    const auto n = [](int v) { return CellValue::fromNumber(v); };
    const auto t = [](const char* v) { return CellValue::fromText(v); };
    const std::vector<CellValue> seed = {n(69), unset, n(5), n(1), unset, unset, n(5), n(1)};
    std::vector<CellValue> expected = seed;
    expected.insert(expected.end(), seed.begin(), seed.end());
    for (const CellValue& v :
         {n(9), t("YellowB.bmp"), n(5), n(1), n(18), t("board3.bmp"), n(5), n(0)})
        expected.push_back(v);
    EXPECT_EQ(values, expected);

    // A fresh program takes the move back from the file alone.
    GameState next;
    next.journal.path = state.journal.path;
    RecordingView nextView;
    cancelLastMove(next, nextView, diskFiles());
    EXPECT_TRUE(nextView.messages.empty());
    EXPECT_EQ(next.fromSquare, n(9));
    EXPECT_EQ(next.toSquare, n(18));
    EXPECT_EQ(next.table.imageName[9], t("YellowB.bmp"));
    EXPECT_EQ(next.table.squareColor[9], n(5));
    EXPECT_EQ(next.table.pieceCode[9], n(1));
    EXPECT_EQ(next.table.imageName[18], t("board3.bmp"));
    EXPECT_EQ(next.table.squareColor[18], n(5));
    EXPECT_EQ(next.table.pieceCode[18], n(0));
    EXPECT_TRUE(next.table.squareNo[9].isUnset());
    EXPECT_EQ(nextView.loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
}

TEST(JournalReading, ValuesReadBackUnderTheReadingRules)
{
    struct Case {
        const char* line;
        CellValue expected;
    };
    const Case cases[] = {
        {" 69 ", CellValue::fromNumber(69)},
        {"69", CellValue::fromNumber(69)},
        {"   7", CellValue::fromNumber(7)},
        {"5", CellValue::fromNumber(5)},  // digits written as text come back as a number
        {"10", CellValue::fromNumber(10)},
        {"-3 ", CellValue::fromNumber(-3)},
        {" 0 ", CellValue::fromNumber(0)},
        {"", CellValue()},
        {"    ", CellValue()},
        {"YellowB.bmp", CellValue::fromText("YellowB.bmp")},
        {"  board3.bmp  ", CellValue::fromText("board3.bmp")},
        {"WhiteRk.bmp", CellValue::fromText("WhiteRk.bmp")},
        {"9x", CellValue::fromText("9x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        EXPECT_EQ(decodeJournalValue(c.line), c.expected);
    }
}

TEST(JournalReading, EachKindOfValueIsWrittenAsTheFormatSays)
{
    EXPECT_EQ(encodeJournalValue(CellValue::fromNumber(23)), " 23 ");
    EXPECT_EQ(encodeJournalValue(CellValue::fromNumber(0)), " 0 ");
    EXPECT_EQ(encodeJournalValue(CellValue::fromNumber(-4)), "-4 ");
    EXPECT_EQ(encodeJournalValue(CellValue::fromText("5")), "5");
    EXPECT_EQ(encodeJournalValue(CellValue::fromText("YellowB.bmp")), "YellowB.bmp");
    EXPECT_EQ(encodeJournalValue(CellValue()), "");
}

TEST_F(JournalFile, LineFeedAloneReadsLikeCrLf)
{
    writeBytes(state.journal.path, " 9 \nYellowB.bmp\n\n5\n");
    std::vector<CellValue> values;
    JournalReader reader(diskFiles(), state.journal.path);
    while (!reader.atEnd())
        values.push_back(reader.next());
    EXPECT_EQ(values,
              (std::vector<CellValue>{CellValue::fromNumber(9), CellValue::fromText("YellowB.bmp"),
                                      CellValue(), CellValue::fromNumber(5)}));
}

TEST_F(JournalFile, AMissingJournalHoldsNoValues)
{
    JournalReader reader(diskFiles(), state.journal.path);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(succeeded(reader.status()));
}

#ifndef _WIN32
// Lets the process write regular files only up to `bytes` while it lives, so a
// write fails part-way as on a full disk. Root is held to this limit too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif

#ifndef _WIN32
// Lets the process open one more file while it lives: the drop's open of the
// journal to append takes it, and every open after that fails with EMFILE.
class OneMoreDescriptor {
public:
    OneMoreDescriptor()
    {
        getrlimit(RLIMIT_NOFILE, &m_old);
        const int lowestFree = ::fcntl(0, F_DUPFD, 0);
        ::close(lowestFree);
        rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree + 1);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~OneMoreDescriptor() { setrlimit(RLIMIT_NOFILE, &m_old); }
    OneMoreDescriptor(const OneMoreDescriptor&) = delete;
    OneMoreDescriptor& operator=(const OneMoreDescriptor&) = delete;

private:
    rlimit m_old{};
};

// Another program appended a record without its last line end; the game
// cannot read the journal's last byte to tell (no descriptor is left to read
// it with): the drop is refused, naming the journal and why, nothing is
// written, and the next drop, with descriptors to spare, starts its record
// on a line of its own.
TEST_F(JournalFile, ADropThatCannotReadTheLastByteIsRefusedAndWritesNothing)
{
    startFresh();
    drag(54, 45);
    const std::string unended =
        " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 18 \r\nboard3.bmp\r\n 5 \r\n 0 ";
    writeBytes(state.journal.path, readBytes(state.journal.path) + unended);
    const std::string before = readBytes(state.journal.path);
    const SquareTable table = state.table;
    view.forgetCalls();
    {
        OneMoreDescriptor limit;
        drag(45, 36);
    }
    EXPECT_TRUE(sameTable(state.table, table));
    EXPECT_EQ(readBytes(state.journal.path), before);
    ASSERT_EQ(view.failures.size(), 1u);
    const auto& [action, failure] = view.failures[0];
    EXPECT_EQ(action, PlayerAction::MakeMove);
    EXPECT_EQ(failure.file, state.journal.path);
    EXPECT_NE(failure.reason.find("its last byte could not be read"), std::string::npos)
        << failure.reason;
    EXPECT_NE(failure.reason.find("Too many open files"), std::string::npos) << failure.reason;

    view.forgetCalls();
    drag(45, 36);
    EXPECT_EQ(view.failures.size(), 0u);
    EXPECT_EQ(readBytes(state.journal.path), before + "\r\n" +
                                                 " 45 \r\nWhiteB.bmp\r\n 5 \r\n 2 \r\n 36 \r\n"
                                                 "board3.bmp\r\n 5 \r\n 0 \r\n");
}
#endif

enum class JournalBreak { DevFull, ParentIsAFile, JournalIsAFolder, FileSizeLimit };

struct FailureCase {
    const char* name;
    JournalBreak how;
    // The failure reported about the journal: its kind, and the system's
    // words for it (what is found there, for a NotAFile failure).
    Failure::Kind kind;
    const char* reason;
    std::optional<FileKind> found = std::nullopt;
};

class JournalWriteFailure : public CoreTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // The one failure reported, about the journal, as the case expects.
    void expectReported(const FailureCase& c, PlayerAction action) const
    {
        ASSERT_EQ(view.failures.size(), 1u);
        const auto& [reportedFor, failure] = view.failures[0];
        EXPECT_EQ(reportedFor, action);
        EXPECT_EQ(failure.kind, c.kind) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
        EXPECT_NE(failure.reason.find(c.reason), std::string::npos) << failure;
        EXPECT_EQ(failure.found, c.found) << failure;
    }

    // Makes the journal unwritable in the case's way; for the size limit, the
    // returned limit object must live across the write.
    void breakJournal(JournalBreak how)
    {
        switch (how) {
            case JournalBreak::DevFull:
                fs::remove(state.journal.path);
                fs::create_symlink("/dev/full", state.journal.path);
                break;
            case JournalBreak::ParentIsAFile:
                writeBytes(folder / "plain", "a file, not a folder");
                state.journal.path = folder / "plain" / "LastMove.dat";
                break;
            case JournalBreak::JournalIsAFolder:
                fs::remove(state.journal.path);
                fs::create_directory(state.journal.path);
                break;
            case JournalBreak::FileSizeLimit:
                break;
        }
    }

    // What the journal is on disk: its bytes, or what stands in its place.
    std::string journalState() const
    {
        const fs::path& p = state.journal.path;
        if (fs::is_symlink(fs::symlink_status(p)))
            return "link to " + fs::read_symlink(p).string();
        std::error_code ec;
        if (fs::is_directory(p, ec))
            return "folder";
        if (!fs::exists(p, ec))
            return "missing";
        return readBytes(p);
    }
};

TEST_P(JournalWriteFailure, RefusesTheDropAndKeepsBoardTableAndFile)
{
    [[maybe_unused]] const FailureCase& c = GetParam();
#ifdef _WIN32
    GTEST_SKIP() << "needs POSIX file system behaviour";
#else
    startFresh();
    drag(54, 45);
    breakJournal(c.how);
    const SquareTable before = state.table;
    const std::string fileBefore = journalState();
    view.forgetCalls();
    view.moveTrace = "before";

    {
        std::optional<FileSizeLimit> limit;
        if (c.how == JournalBreak::FileSizeLimit)
            limit.emplace(journal().size() + 10);  // room for part of the record only
        drag(9, 18);
    }

    EXPECT_TRUE(sameTable(state.table, before));
    EXPECT_TRUE(view.loads.empty());
    EXPECT_EQ(view.beeps, 0);
    EXPECT_EQ(journalState(), fileBefore);
    ASSERT_EQ(view.messages.size(), 1u);
    expectReported(c, PlayerAction::MakeMove);
#endif
}

// The journal broken in each way, for a drop and for Start Game; `sizeLimit`
// names the case of the file size limit, which a drop meets part-way.
std::vector<FailureCase> failureCases(const char* sizeLimit)
{
    return {
        {"DevFull", JournalBreak::DevFull, Failure::Kind::Other, "No space left on device"},
        {"ParentIsAFile", JournalBreak::ParentIsAFile, Failure::Kind::Other, "Not a directory"},
        {"JournalIsAFolder", JournalBreak::JournalIsAFolder, Failure::Kind::NotAFile,
         "it is a folder, not a file", FileKind::Folder},
        {sizeLimit, JournalBreak::FileSizeLimit, Failure::Kind::Other, "File too large"},
    };
}

std::string failureCaseName(const ::testing::TestParamInfo<FailureCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(journal, JournalWriteFailure,
                         ::testing::ValuesIn(failureCases("PartWrittenRecordCutBack")),
                         failureCaseName);

class JournalResetFailure : public JournalWriteFailure {};

TEST_P(JournalResetFailure, StartGameLeavesBoardTableAndOldJournal)
{
    [[maybe_unused]] const FailureCase& c = GetParam();
#ifdef _WIN32
    GTEST_SKIP() << "needs POSIX file system behaviour";
#else
    startFresh();
    drag(9, 18);
    drag(54, 45);
    breakJournal(c.how);
    const SquareTable before = state.table;
    const CellValue fromBefore = state.fromSquare;
    const CellValue toBefore = state.toSquare;
    const std::string fileBefore = journalState();
    view.forgetCalls();
    view.statusLine = "3 wins";

    bool started = true;
    {
        std::optional<FileSizeLimit> limit;
        if (c.how == JournalBreak::FileSizeLimit)
            limit.emplace(10);  // less than two seed records
        started = startGame(state, view, diskFiles());
    }

    EXPECT_FALSE(started);
    EXPECT_TRUE(sameTable(state.table, before));
    EXPECT_EQ(state.fromSquare, fromBefore);
    EXPECT_EQ(state.toSquare, toBefore);
    EXPECT_TRUE(view.loads.empty());
    EXPECT_TRUE(view.clears.empty());
    EXPECT_TRUE(view.visibilityChanges.empty());
    EXPECT_EQ(view.statusLine, "3 wins");
    EXPECT_EQ(journalState(), fileBefore);
    ASSERT_EQ(view.messages.size(), 1u);
    expectReported(c, PlayerAction::StartGame);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        EXPECT_TRUE(entry.path().filename() == "LastMove.dat" || entry.path().filename() == "plain")
            << "left behind: " << entry.path();
#endif
}

INSTANTIATE_TEST_SUITE_P(journal, JournalResetFailure,
                         ::testing::ValuesIn(failureCases("FileSizeLimit")), failureCaseName);

}  // namespace
}  // namespace orvane::test

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "board/board_setup.h"
#include "journal/cancel_last_move.h"
#include "journal/move_journal.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

// A seed record written at the first Start Game of a run: no drag yet, no image names yet.
const std::vector<std::string> kFirstSeed = {" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "};

std::vector<std::string> Twice(const std::vector<std::string>& record)
{
    std::vector<std::string> lines = record;
    lines.insert(lines.end(), record.begin(), record.end());
    return lines;
}

using JournalFile = CoreTest;

TEST_F(JournalFile, StartGameReplacesAJournalLeftByAnEarlierRun)
{
    WriteBytes(State.JournalPath, CrLfLines({" 9 ", "YellowB.bmp", " 5 ", " 1 "}) + "tail");
    StartFresh();
    EXPECT_EQ(Journal(), CrLfLines(Twice(kFirstSeed)));
}

TEST_F(JournalFile, AMoveAppendsOneRecordOfBothCellsAsTheyWere)
{
    StartFresh();
    Drag(9, 18);
    EXPECT_EQ(Journal(),
              CrLfLines(Twice(kFirstSeed)) + CrLfLines({" 9 ", "YellowB.bmp", " 5 ", " 1 ", " 18 ",
                                                        "board3.bmp", " 5 ", " 0 "}));
    EXPECT_EQ(JournalLines().size(), 24u);
}

TEST_F(JournalFile, ACaptureLeavesTwoRecordsWithTheCapturersCodeInBoth)
{
    StartFresh();
    Drag(54, 36);  // a White man walks into reach
    Drag(9, 27);
    Drag(27, 36);  // takes it
    Drag(36, 45);  // and goes on beyond
    const std::vector<std::string> lines = JournalLines();
    ASSERT_EQ(lines.size(), 48u);
    const std::vector<std::string> first(lines.begin() + 32, lines.begin() + 40);
    const std::vector<std::string> second(lines.begin() + 40, lines.end());
    EXPECT_EQ(first, (std::vector<std::string>{" 27 ", "YellowB.bmp", " 5 ", " 1 ", " 36 ",
                                               "WhiteB.bmp", " 5 ", " 2 "}));
    EXPECT_EQ(second, (std::vector<std::string>{" 36 ", "YellowB.bmp", " 5 ", " 1 ", " 45 ",
                                                "board3.bmp", " 5 ", " 0 "}));
}

struct SeedCase {
    const char* Name;
    bool StartedBefore;
    std::vector<std::pair<int, int>> Drags;  // from, to
    std::vector<std::string> Seed;
};

class SeedRecord : public CoreTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedRecord, DescribesTheBoardAsItStoodWhenStartGameWasPressed)
{
    const SeedCase& c = GetParam();
    ASSERT_FALSE(fs::exists(State.JournalPath));  // no journal yet: nothing to delete
    LoadBoard(State, View);
    if (c.StartedBefore) {
        ASSERT_TRUE(StartGame(State, View));
    }
    for (const auto& [from, to] : c.Drags)
        Drag(from, to);
    ASSERT_TRUE(StartGame(State, View));
    EXPECT_EQ(Journal(), CrLfLines(Twice(c.Seed)));
    // The board is back in the starting position whatever the seed says.
    EXPECT_EQ(State.Table.PieceCode[9], CellValue::Number(1));
    EXPECT_EQ(State.Table.ImageName[18], CellValue::Text("board3.bmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Journal, SeedRecord,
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
    [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.Name); });

TEST_F(JournalFile, AJournalOfOneRunReadsBackInTheNextWithItsKindsOfValue)
{
    StartFresh();
    Drag(9, 18);

    std::vector<CellValue> values;
    JournalReader reader(State.JournalPath);
    while (!reader.AtEnd())
        values.push_back(reader.Next());
    ASSERT_FALSE(reader.Error());
    const CellValue unset;
    const auto n = [](int v) { return CellValue::Number(v); };
    const auto t = [](const char* v) { return CellValue::Text(v); };
    const std::vector<CellValue> seed = {n(69), unset, n(5), n(1), unset, unset, n(5), n(1)};
    std::vector<CellValue> expected = seed;
    expected.insert(expected.end(), seed.begin(), seed.end());
    for (const CellValue& v :
         {n(9), t("YellowB.bmp"), n(5), n(1), n(18), t("board3.bmp"), n(5), n(0)})
        expected.push_back(v);
    EXPECT_EQ(values, expected);

    // A fresh program takes the move back from the file alone.
    Module1 next;
    next.JournalPath = State.JournalPath;
    RecordingView nextView;
    CancelLastMove(next, nextView);
    EXPECT_TRUE(nextView.Messages.empty());
    EXPECT_EQ(next.FromSquare, n(9));
    EXPECT_EQ(next.ToSquare, n(18));
    EXPECT_EQ(next.Table.ImageName[9], t("YellowB.bmp"));
    EXPECT_EQ(next.Table.SquareColor[9], n(5));
    EXPECT_EQ(next.Table.PieceCode[9], n(1));
    EXPECT_EQ(next.Table.ImageName[18], t("board3.bmp"));
    EXPECT_EQ(next.Table.SquareColor[18], n(5));
    EXPECT_EQ(next.Table.PieceCode[18], n(0));
    EXPECT_TRUE(next.Table.SquareNo[9].IsUnset());
    EXPECT_EQ(nextView.Loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
}

TEST(JournalReading, ValuesReadBackUnderTheReadingRules)
{
    struct Case {
        const char* Line;
        CellValue Expected;
    };
    const Case cases[] = {
        {" 69 ", CellValue::Number(69)},
        {"69", CellValue::Number(69)},
        {"   7", CellValue::Number(7)},
        {"5", CellValue::Number(5)},  // digits written as text come back as a number
        {"10", CellValue::Number(10)},
        {"-3 ", CellValue::Number(-3)},
        {" 0 ", CellValue::Number(0)},
        {"", CellValue()},
        {"    ", CellValue()},
        {"YellowB.bmp", CellValue::Text("YellowB.bmp")},
        {"  board3.bmp  ", CellValue::Text("board3.bmp")},
        {"WhiteRk.bmp", CellValue::Text("WhiteRk.bmp")},
        {"9x", CellValue::Text("9x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.Line + "\"");
        EXPECT_EQ(DecodeJournalValue(c.Line), c.Expected);
    }
}

TEST(JournalReading, EachKindOfValueIsWrittenAsTheFormatSays)
{
    EXPECT_EQ(EncodeJournalValue(CellValue::Number(23)), " 23 ");
    EXPECT_EQ(EncodeJournalValue(CellValue::Number(0)), " 0 ");
    EXPECT_EQ(EncodeJournalValue(CellValue::Number(-4)), "-4 ");
    EXPECT_EQ(EncodeJournalValue(CellValue::Text("5")), "5");
    EXPECT_EQ(EncodeJournalValue(CellValue::Text("YellowB.bmp")), "YellowB.bmp");
    EXPECT_EQ(EncodeJournalValue(CellValue()), "");
}

TEST_F(JournalFile, LineFeedAloneReadsLikeCrLf)
{
    WriteBytes(State.JournalPath, " 9 \nYellowB.bmp\n\n5\n");
    std::vector<CellValue> values;
    JournalReader reader(State.JournalPath);
    while (!reader.AtEnd())
        values.push_back(reader.Next());
    EXPECT_EQ(values, (std::vector<CellValue>{CellValue::Number(9), CellValue::Text("YellowB.bmp"),
                                              CellValue(), CellValue::Number(5)}));
}

TEST_F(JournalFile, AMissingJournalHoldsNoValues)
{
    JournalReader reader(State.JournalPath);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Error());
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

enum class Failure { DevFull, ParentIsAFile, JournalIsAFolder, FileSizeLimit };

struct FailureCase {
    const char* Name;
    Failure Kind;
    const char* Reason;
};

class JournalWriteFailure : public CoreTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Makes the journal unwritable in the case's way; for the size limit, the
    // returned limit object must live across the write.
    void BreakJournal(Failure kind)
    {
        switch (kind) {
            case Failure::DevFull:
                fs::remove(State.JournalPath);
                fs::create_symlink("/dev/full", State.JournalPath);
                break;
            case Failure::ParentIsAFile:
                WriteBytes(Folder / "plain", "a file, not a folder");
                State.JournalPath = Folder / "plain" / "LastMove.dat";
                break;
            case Failure::JournalIsAFolder:
                fs::remove(State.JournalPath);
                fs::create_directory(State.JournalPath);
                break;
            case Failure::FileSizeLimit:
                break;
        }
    }

    // What the journal is on disk: its bytes, or what stands in its place.
    std::string JournalState() const
    {
        const fs::path& p = State.JournalPath;
        if (fs::is_symlink(fs::symlink_status(p)))
            return "link to " + fs::read_symlink(p).string();
        std::error_code ec;
        if (fs::is_directory(p, ec))
            return "folder";
        if (!fs::exists(p, ec))
            return "missing";
        return ReadBytes(p);
    }
};

TEST_P(JournalWriteFailure, RefusesTheDropAndKeepsBoardTableAndFile)
{
    [[maybe_unused]] const FailureCase& c = GetParam();
#ifdef _WIN32
    GTEST_SKIP() << "needs POSIX file system behaviour";
#else
    StartFresh();
    Drag(54, 45);
    BreakJournal(c.Kind);
    const SquareTable before = State.Table;
    const std::string fileBefore = JournalState();
    View.ForgetCalls();
    View.Text1Value = "before";

    {
        std::optional<FileSizeLimit> limit;
        if (c.Kind == Failure::FileSizeLimit)
            limit.emplace(Journal().size() + 10);  // room for part of the record only
        Drag(9, 18);
    }

    EXPECT_TRUE(SameTable(State.Table, before));
    EXPECT_TRUE(View.Loads.empty());
    EXPECT_EQ(View.Beeps, 0);
    EXPECT_EQ(JournalState(), fileBefore);
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_NE(View.Messages[0].find(State.JournalPath.string()), std::string::npos)
        << View.Messages[0];
    EXPECT_NE(View.Messages[0].find(c.Reason), std::string::npos) << View.Messages[0];
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Journal, JournalWriteFailure,
    ::testing::Values(FailureCase{"DevFull", Failure::DevFull, "No space left on device"},
                      FailureCase{"ParentIsAFile", Failure::ParentIsAFile, "Not a directory"},
                      FailureCase{"JournalIsAFolder", Failure::JournalIsAFolder, "folder"},
                      FailureCase{"PartWrittenRecordCutBack", Failure::FileSizeLimit,
                                  "File too large"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

class JournalResetFailure : public JournalWriteFailure {};

TEST_P(JournalResetFailure, StartGameLeavesBoardTableAndOldJournal)
{
    [[maybe_unused]] const FailureCase& c = GetParam();
#ifdef _WIN32
    GTEST_SKIP() << "needs POSIX file system behaviour";
#else
    StartFresh();
    Drag(9, 18);
    Drag(54, 45);
    BreakJournal(c.Kind);
    const SquareTable before = State.Table;
    const CellValue fromBefore = State.FromSquare;
    const CellValue toBefore = State.ToSquare;
    const std::string fileBefore = JournalState();
    View.ForgetCalls();
    View.Label5Value = "3 wins";

    bool started = true;
    {
        std::optional<FileSizeLimit> limit;
        if (c.Kind == Failure::FileSizeLimit)
            limit.emplace(10);  // less than two seed records
        started = StartGame(State, View);
    }

    EXPECT_FALSE(started);
    EXPECT_TRUE(SameTable(State.Table, before));
    EXPECT_EQ(State.FromSquare, fromBefore);
    EXPECT_EQ(State.ToSquare, toBefore);
    EXPECT_TRUE(View.Loads.empty());
    EXPECT_TRUE(View.Clears.empty());
    EXPECT_TRUE(View.VisibilityChanges.empty());
    EXPECT_EQ(View.Label5Value, "3 wins");
    EXPECT_EQ(JournalState(), fileBefore);
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_NE(View.Messages[0].find(State.JournalPath.string()), std::string::npos)
        << View.Messages[0];
    EXPECT_NE(View.Messages[0].find(c.Reason), std::string::npos) << View.Messages[0];
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder, ec))
        EXPECT_TRUE(entry.path().filename() == "LastMove.dat" || entry.path().filename() == "plain")
            << "left behind: " << entry.path();
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Journal, JournalResetFailure,
    ::testing::Values(FailureCase{"DevFull", Failure::DevFull, "No space left on device"},
                      FailureCase{"ParentIsAFile", Failure::ParentIsAFile, "Not a directory"},
                      FailureCase{"JournalIsAFolder", Failure::JournalIsAFolder, "folder"},
                      FailureCase{"FileSizeLimit", Failure::FileSizeLimit, "File too large"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvane::test

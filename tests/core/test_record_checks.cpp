// A record is restored only when it describes board squares as the game
// leaves them; the journal is read in bounded memory whatever its lines hold;
// Start Game's new journal is created under a name no one could plant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/diagnostics.h"
#include "core/drop_handling.h"
#include "core/game_journal.h"
#include "core/pieces.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/child_process.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// Everything a refused cancel must leave as it was.
struct Snapshot {
    SquareTable table;
    CellValue from;
    CellValue to;
    std::string journal;
};

class RecordTest : public CoreTest {
protected:
    // Two seed records, a White move, then two Yellow men moving on B squares,
    // whose records pair: lines 24..31 (9 -> 18) and 32..39 (11 -> 20).
    void playPairedMoves()
    {
        startFresh();
        drag(54, 45);
        beforeYellowMoves = state.table;
        drag(9, 18);
        drag(11, 20);
        ASSERT_EQ(journalLines().size(), 40u);
    }

    Snapshot take() const { return {state.table, state.fromSquare, state.toSquare, journal()}; }

    // Cancel Last Move refused, the journal damaged for `reason`, and nothing
    // else changed.
    void expectRefused(const Snapshot& before, const std::string& reason) const
    {
        ASSERT_EQ(view.messages.size(), 1u);
        ASSERT_EQ(view.failures.size(), 1u);
        const auto& [action, failure] = view.failures[0];
        EXPECT_EQ(action, PlayerAction::TakeBackMove);
        EXPECT_EQ(failure.kind, Failure::Kind::Damaged) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
        EXPECT_NE(failure.reason.find(reason), std::string::npos) << failure;
        EXPECT_TRUE(sameTable(state.table, before.table)) << "the table changed";
        EXPECT_EQ(state.fromSquare, before.from);
        EXPECT_EQ(state.toSquare, before.to);
        EXPECT_TRUE(view.loads.empty()) << "a picture changed";
        EXPECT_EQ(view.moveTrace, "before");
        EXPECT_EQ(journal(), before.journal) << "the journal changed";
    }

    SquareTable beforeYellowMoves;
};

// Records edited by hand so that they no longer describe the board are in
// the one table of damaged journals (damaged_journals.cpp), tried on every
// reader in test_faults.cpp.

// Records as the game writes them pass, whatever piece moves: each of the
// eight pieces, a crowned White man's stored name included, moved to an empty
// square of its colour and taken back.
TEST_F(RecordTest, EveryRecordTheGameWritesIsRestored)
{
    // The piece (a letter as in board_diagram.h) stands on 27, a B square,
    // or 28, an R square, of the starting position, its picture stored under
    // the name given; it moves one row up.
    struct Mover {
        const char* name;
        char piece;
        int from;
        std::string storedName;
    };
    const Mover movers[] = {
        {"YellowManB", 'y', 27, "YellowB.bmp"},
        {"WhiteManB", 'w', 27, "WhiteB.bmp"},
        {"YellowKingB", 'Y', 27, "YellowBK.bmp"},
        {"WhiteKingB", 'W', 27, "WhiteBk.bmp"},
        {"YellowManR", 'y', 28, "YellowR.bmp"},
        {"WhiteManR", 'w', 28, "WhiteR.bmp"},
        {"YellowKingR", 'Y', 28, "YellowRK.bmp"},
        {"WhiteKingRAsCrowned", 'W', 28, "WhiteRk.bmp"},
        {"WhiteKingRAsOnDisk", 'W', 28, "WhiteRK.bmp"},
        {"NameInOtherLetterCase", 'y', 27, "yellowb.BMP"},
    };
    for (const Mover& m : movers) {
        SCOPED_TRACE(m.name);
        const int to = m.from + 9;
        startFresh();
        setBoard(withLetter(kStartingPosition, m.from, m.piece));
        storePictureName(m.from, m.storedName);
        const SquareTable beforeMove = state.table;
        drag(m.from, to);
        ASSERT_EQ(state.table.pieceCode[to],
                  CellValue::fromNumber(pictureOn(m.from, m.piece).pieceCode));
        view.forgetCalls();

        cancelLastMove(state, view, diskFiles());

        EXPECT_TRUE(view.messages.empty()) << view.messages[0];
        EXPECT_TRUE(sameTable(state.table, beforeMove));
        EXPECT_EQ(view.loadsOf(m.from), std::vector<std::string>{m.storedName});
    }
}

// ---------------------------------------------------------------------------
// Lines longer than any value the game writes.

struct LongLine {
    const char* name;
    std::size_t line;    // where the long line stands (40: a 41st line at the end)
    std::size_t length;  // its bytes before the line end
    bool lineEnd;        // false: the file ends inside it
    bool damaged;        // longer than a journal line may be
};

void PrintTo(const LongLine& c, std::ostream* out)
{
    *out << c.name;
}

class LongJournalLine : public RecordTest, public ::testing::WithParamInterface<LongLine> {};

TEST_P(LongJournalLine, MakesTheJournalDamagedForEveryReader)
{
    const LongLine& c = GetParam();
    playPairedMoves();
    std::vector<std::string> lines = journalLines();
    // Spaces around a picture name of a seed record, or a cell number of the
    // last record, keep the value; past the bound the line is damage.
    const auto padded = [&](const std::string& value) {
        std::string text = value;
        text.resize(std::max(c.length, value.size()), ' ');
        return text;
    };
    std::string bytes;
    if (c.line < lines.size()) {
        lines[c.line] = padded(lines[c.line]);
        bytes = crLfLines(lines);
        if (!c.lineEnd)
            bytes.resize(bytes.size() - 2);
    } else {
        bytes = crLfLines(lines) + std::string(c.length, 'x') + (c.lineEnd ? "\r\n" : "");
    }
    writeBytes(state.journal.path, bytes);
    view.forgetCalls();
    view.moveTrace = "before";
    const Snapshot before = take();

    cancelLastMove(state, view, diskFiles());
    const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);

    const std::string where = "line " + std::to_string(c.line + 1) + " is longer than 4096 bytes";
    if (c.damaged) {
        expectRefused(before, where);
        ASSERT_TRUE(failedWith(dump.read, Failure::Kind::Damaged, Failure::Action::Read));
        EXPECT_NE(dump.read.failure().reason.find(where), std::string::npos) << dump.read.failure();
        EXPECT_EQ(dump.read.failure().file, state.journal.path);
    } else {
        EXPECT_TRUE(view.messages.empty()) << view.messages[0].substr(0, 200);
        EXPECT_TRUE(sameTable(state.table, beforeYellowMoves));
        EXPECT_TRUE(succeeded(dump.read));
    }
}

INSTANTIATE_TEST_SUITE_P(
    journal, LongJournalLine,
    ::testing::Values(LongLine{"FirstLine4097", 0, 4097, true, true},
                      LongLine{"SeedPictureName4096", 1, 4096, true, false},
                      LongLine{"SeedPictureName4097", 1, 4097, true, true},
                      LongLine{"MiddleLineOfAMegabyte", 20, 1 << 20, true, true},
                      LongLine{"LastRecordCell4096", 32, 4096, true, false},
                      LongLine{"LastRecordCell4097", 32, 4097, true, true},
                      LongLine{"LastLine4096WithoutLineEnd", 39, 4096, false, false},
                      LongLine{"LastLine4097WithoutLineEnd", 39, 4097, false, true},
                      LongLine{"ExtraLastLineOfAMegabyte", 40, 1 << 20, false, true}),
    [](const ::testing::TestParamInfo<LongLine>& info) { return std::string(info.param.name); });

// A journal that ends in a gigabyte-long line (a sparse file: the disk holds
// next to nothing) is refused as soon as the line is seen to be too long.
// A sparse last line as long as the largest journal allows is found too long
// without being kept; one byte or a gigabyte past the limit is refused from
// the size alone.
TEST_F(RecordTest, AHugeLastLineIsRefused)
{
    playPairedMoves();
    const auto gameSize = static_cast<std::int64_t>(fs::file_size(state.journal.path));
    struct Case {
        std::int64_t size;
        Failure::Kind kind;
        const char* reason;
    };
    const Case cases[] = {
        {kLargestJournal, Failure::Kind::Damaged, "line 41 is longer than 4096 bytes"},
        // One byte past the limit is already too large.
        {kLargestJournal + 1, Failure::Kind::TooLarge, "it holds 134217729 bytes"},
        {gameSize + (std::int64_t{1} << 30), Failure::Kind::TooLarge,
         "and the game reads journals of at most 134217728 bytes"},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        fs::resize_file(state.journal.path, static_cast<std::uintmax_t>(c.size), ec);
        if (ec)
            GTEST_SKIP() << "no room for a sparse file here: " << ec.message();
        view.forgetCalls();
        view.moveTrace = "before";
        const SquareTable before = state.table;

        cancelLastMove(state, view, diskFiles());

        ASSERT_EQ(view.failures.size(), 1u) << c.size;
        EXPECT_EQ(view.failures[0].second.kind, c.kind) << c.size;
        EXPECT_EQ(view.failures[0].second.file, state.journal.path);
        EXPECT_NE(view.failures[0].second.reason.find(c.reason), std::string::npos)
            << view.failures[0].second.reason;
        EXPECT_TRUE(sameTable(state.table, before));
        EXPECT_TRUE(view.loads.empty());
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(state.journal.path)), c.size);
    }
    fs::remove(state.journal.path);
}

// ---------------------------------------------------------------------------
// Start Game's new journal under a name no one can plant.

#ifdef __linux__
class FreshJournal : public RecordTest {
protected:
    // A file outside the journal's folder that a planted link points at.
    fs::path victim() const { return folder / "outside" / "victim.txt"; }
    void SetUp() override
    {
        RecordTest::SetUp();
        fs::create_directories(folder / "outside");
        writeBytes(victim(), "precious");
    }

    // The files in the journal's folder, but the outside folder.
    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "outside")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void plant(const std::string& name, const fs::path& target) const
    {
        fs::create_symlink(target, folder / name);
    }
};

constexpr std::uint64_t kGuessed = 0x0123456789abcdefULL;
constexpr const char* kGuessedName = "LastMove.dat.new-0123456789abcdef";

TEST_F(FreshJournal, PlantedLinksBesideTheJournalAreNeverWrittenThrough)
{
    struct Case {
        const char* name;
        const char* planted;  // the name of the planted link
        bool dangling;        // the link points where nothing is yet
    };
    const Case cases[] = {
        {"OldFixedName", "LastMove.dat.new", false},
        {"GuessedName", kGuessedName, false},
        {"GuessedNameDangling", kGuessedName, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "outside")
                fs::remove(entry.path());
        fs::remove(folder / "outside" / "made.txt");
        startFresh();
        drag(9, 18);
        const fs::path target = c.dangling ? folder / "outside" / "made.txt" : victim();
        plant(c.planted, target);
        // The first name drawn is the one planted; the next is free.
        int draws = 0;
        const auto draw = [&draws] { return draws++ == 0 ? kGuessed : kGuessed + 1; };

        const Result<> reset = resetJournal(state, diskFiles(), draw);

        EXPECT_TRUE(succeeded(reset));
        EXPECT_FALSE(reset.notDurable());
        EXPECT_EQ(readBytes(victim()), "precious");
        EXPECT_FALSE(fs::exists(folder / "outside" / "made.txt"));
        EXPECT_EQ(journalLines().size(), 16u) << "the new journal holds the two seed records";
        EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"LastMove.dat", c.planted}))
            << "a stray file is left";
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / c.planted)));
    }
}

TEST_F(FreshJournal, WhenEveryNameDrawnIsTakenStartGameIsRefusedAndNothingChanges)
{
    startFresh();
    drag(9, 18);
    plant(kGuessedName, victim());
    const std::string journalBefore = journal();

    const Result<> reset = resetJournal(state, diskFiles(), [] { return kGuessed; });

    ASSERT_TRUE(failedWith(reset, Failure::Kind::Exists, Failure::Action::Open));
    EXPECT_EQ(reset.failure().file, state.journal.path);
    EXPECT_EQ(journal(), journalBefore);
    EXPECT_EQ(readBytes(victim()), "precious");
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"LastMove.dat", kGuessedName}));
}

// Through Start Game, with names drawn from the system: the game starts, and
// only the journal is left.
TEST_F(FreshJournal, StartGameLeavesOnlyTheJournal)
{
    plant("LastMove.dat.new", victim());
    for (int round = 0; round < 3; ++round) {
        startFresh();
        drag(9, 18);
    }
    EXPECT_EQ(journalLines().size(), 24u);
    EXPECT_EQ(readBytes(victim()), "precious");
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"LastMove.dat", "LastMove.dat.new"}));
}

// The journal itself may be a link, to a file or to where no file is yet: it
// is the one link followed, and stays a link.
TEST_F(FreshJournal, AJournalThatIsALinkIsWrittenWhereItPoints)
{
    const fs::path kept = folder / "outside" / "kept.dat";
    fs::create_symlink(kept, state.journal.path);
    startFresh();
    drag(9, 18);
    EXPECT_EQ(splitCrLf(readBytes(kept)).size(), 24u);

    fs::remove(kept);  // a drop with nothing where the link points creates it there
    drag(54, 45);
    EXPECT_TRUE(view.messages.empty()) << view.messages[0];
    EXPECT_EQ(splitCrLf(readBytes(kept)).size(), 8u);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(state.journal.path)));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"LastMove.dat"});
    EXPECT_EQ(readBytes(victim()), "precious");
}

// ---------------------------------------------------------------------------
// A pipe or a socket in the journal's place holds no reader or writer.

TEST_F(RecordTest, APipeOrSocketInTheJournalsPlaceIsRefusedWithoutWaiting)
{
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } places[] = {
        {"NamedPipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"Socket",
         [](const fs::path& p) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(s, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof(address.sun_path));
             std::strncpy(address.sun_path, p.c_str(), sizeof(address.sun_path) - 1);
             ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
             close(s);
         }},
    };
    // A pipe or socket found where the journal should be, about the journal.
    static constexpr auto isPipeAtJournal = [](const Failure& failure, const GameState& s) {
        return failure.kind == Failure::Kind::NotAFile && failure.found == FileKind::Pipe &&
               failure.file == s.journal.path;
    };
    static constexpr auto refusedOnce = [](const RecordingView& v, const GameState& s) {
        return v.messages.size() == 1 && v.failures.size() == 1 &&
               isPipeAtJournal(v.failures[0].second, s);
    };
    const struct {
        const char* name;
        bool (*run)(GameState&, RecordingView&);  // true: refused about the pipe
    } actions[] = {
        {"Cancel Last Move",
         [](GameState& s, RecordingView& v) {
             cancelLastMove(s, v, diskFiles());
             return refusedOnce(v, s);
         }},
        {"Start Game",
         [](GameState& s, RecordingView& v) {
             return !startGame(s, v, diskFiles()) && refusedOnce(v, s);
         }},
        {"a drop",
         [](GameState& s, RecordingView& v) {
             handleDrop(s, v, diskFiles(), 27, 18);
             return refusedOnce(v, s);
         }},
        {"the journal dump",
         [](GameState& s, RecordingView&) {
             const JournalDump dump = journalDumpText(diskFiles(), s.journal.path);
             return !dump.read.ok() && isPipeAtJournal(dump.read.failure(), s);
         }},
    };
    // Short enough for a socket's address.
    folder = fs::path("/tmp") / ("orvane-" + std::to_string(getpid()));
    fs::create_directories(folder);
    state.journal.path = folder / "LastMove.dat";
    startFresh();
    drag(9, 18);
    for (const auto& place : places) {
        fs::remove(state.journal.path);
        place.make(state.journal.path);
        for (const auto& action : actions) {
            SCOPED_TRACE(std::string(place.name) + ", " + action.name);
            // In a child process, so a wait that never ends cannot hold up the tests.
            const ChildEnd end = runInChild(
                [&] {
                    view.forgetCalls();
                    const SquareTable before = state.table;
                    const bool refused = action.run(state, view);
                    return refused && sameTable(state.table, before) ? 0 : 1;
                },
                2000);
            EXPECT_TRUE(end.finished) << "still waiting after 2 s";
            EXPECT_TRUE(end.exitedWith(0))
                << "not refused once about the pipe at the journal, or the table changed";
        }
    }
}
#endif

}  // namespace
}  // namespace orvane::test

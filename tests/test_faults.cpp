// Journals damaged in every way a crash, a full disk or a hand edit can leave
// them, read by everything that reads the journal; and a journal far larger
// than memory should hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "core/cancel_last_move.h"
#include "core/diagnostics.h"
#include "core/drop_handling.h"
#include "core/move_journal.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

enum class Outcome {
    NothingToCancel,  // fewer than 24 values: the game's own refusal
    Damaged,          // refused with a message naming the file
    Restored,         // both drops of the last pair taken back
    LineTooLong,      // every reader finds the journal damaged; refused naming the file
};

// The journal of a short game, as lines: two seed records, a White move, then
// two Yellow moves whose records pair (lines 24..31 and 32..39); each case
// turns it into the bytes on disk.
struct DamageCase {
    std::string name;
    std::string (*damage)(std::vector<std::string> lines);
    Outcome expected;
    std::string reason;  // part of the message, for Damaged
};

std::string joined(const std::vector<std::string>& lines, const char* end)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

std::string withLine(std::vector<std::string> lines, std::size_t index, std::string line)
{
    lines.at(index) = std::move(line);
    return crLfLines(lines);
}

// The values a reader must find: one per line, a last line without its line
// end included.
std::int64_t linesIn(const std::string& bytes)
{
    std::int64_t lines = 0;
    for (char c : bytes)
        lines += c == '\n' ? 1 : 0;
    if (!bytes.empty() && bytes.back() != '\n')
        ++lines;
    return lines;
}

std::vector<DamageCase> damageCases()
{
    std::vector<DamageCase> cases = {
        {"SingleDigit", [](auto) { return std::string("7"); }, Outcome::NothingToCancel, ""},
        {"SingleLineFeed", [](auto) { return std::string("\n"); }, Outcome::NothingToCancel, ""},
        {"SingleByteNotText", [](auto) { return std::string("\xff"); }, Outcome::NothingToCancel,
         ""},
        {"SingleNulByte", [](auto) { return std::string(1, '\0'); }, Outcome::NothingToCancel, ""},
        // A crash between the last value and its line end.
        {"LastLineEndMissing",
         [](auto lines) {
             std::string bytes = crLfLines(lines);
             bytes.resize(bytes.size() - 2);
             return bytes;
         },
         Outcome::Restored, ""},
        {"CrLfAndLfMixed",
         [](auto lines) {
             std::string bytes;
             for (std::size_t i = 0; i < lines.size(); ++i)
                 bytes += lines[i] + (i % 3 == 0 ? "\n" : "\r\n");
             return bytes;
         },
         Outcome::Restored, ""},
        {"LfOnlyAfterACrLfPart",
         [](auto lines) {
             const std::vector<std::string> head(lines.begin(), lines.begin() + 16);
             const std::vector<std::string> tail(lines.begin() + 16, lines.end());
             return joined(head, "\r\n") + joined(tail, "\n");
         },
         Outcome::Restored, ""},
        // Spaces around a value mean nothing; but no line the game writes is
        // longer than a few bytes, and one longer than 4096 bytes is damage
        // wherever it stands.
        {"SpacesAroundACellNumber",
         [](auto lines) {
             return withLine(lines, 32, std::string(2000, ' ') + "11" + std::string(2000, ' '));
         },
         Outcome::Restored, ""},
        {"MegabyteOfSpacesAroundACellNumber",
         [](auto lines) {
             return withLine(lines, 32,
                             std::string(kMegabyte, ' ') + "11" + std::string(kMegabyte, ' '));
         },
         Outcome::LineTooLong, "line 33 is longer than 4096 bytes"},
        {"MegabyteImageName",
         [](auto lines) { return withLine(lines, 33, std::string(kMegabyte, 'A')); },
         Outcome::LineTooLong, "line 34 is longer than 4096 bytes"},
        {"MegabyteOfDigitsAsACellNumber",
         [](auto lines) { return withLine(lines, 32, std::string(kMegabyte, '9')); },
         Outcome::LineTooLong, "line 33 is longer than 4096 bytes"},
        {"ImageNameInAnotherEncoding",
         [](auto lines) { return withLine(lines, 33, "Yellow\xc3\xb6.bmp"); }, Outcome::Damaged,
         "not one of the game's pictures"},
        {"ImageNameInLatin1",
         [](auto lines) {
             return withLine(lines, 37,
                             "b\xf6"
                             "ard3.bmp");
         },
         Outcome::Damaged, "not one of the game's pictures"},
        // A NUL byte is just another byte of its line: the line is still one
        // value, and the values after it keep their places.
        {"NulByteInsideALastRecordName",
         [](auto lines) {
             return withLine(lines, 33, std::string("YellowB.bmp\0../../etc/passwd", 28));
         },
         Outcome::Damaged, "not one of the game's pictures"},
        {"NulByteStartingALastRecordName",
         [](auto lines) { return withLine(lines, 37, std::string("\0board3.bmp", 11)); },
         Outcome::Damaged, "not one of the game's pictures"},
        {"NulByteInASeedRecord",
         [](auto lines) { return withLine(lines, 1, std::string(1, '\0')); }, Outcome::Restored,
         ""},
        // Bytes of every value but the line feed, on 48 lines: no cell number
        // survives among them.
        {"BytesThatAreNotText",
         [](auto) {
             std::mt19937 random(20240601);
             std::uniform_int_distribution<int> length(1, 40);
             std::uniform_int_distribution<int> byte(1, 255);
             std::string bytes;
             for (int line = 0; line < 48; ++line) {
                 bytes += static_cast<char>('a' + line % 26);  // never a number
                 for (int i = length(random); i > 0; --i) {
                     const int b = byte(random);
                     bytes += static_cast<char>(b == '\n' ? 0x80 : b);
                 }
                 bytes += "\r\n";
             }
             return bytes;
         },
         Outcome::Damaged, "not a cell number"},
    };
    // The last record cut short after each of its first seven values.
    for (int kept = 1; kept <= 7; ++kept) {
        const std::string name = "LastRecordCutAfter" + std::to_string(kept) + "Values";
        cases.push_back({name, nullptr, Outcome::Damaged, "no whole number of moves"});
    }
    return cases;
}

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedJournal : public CoreTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    static int cutLength(const std::string& name)
    {
        const std::string prefix = "LastRecordCutAfter";
        return name.starts_with(prefix) ? name[prefix.size()] - '0' : 0;
    }
};

TEST_P(DamagedJournal, IsReadByTheRulesOrRefusedAndChangesNothingItCannotFinish)
{
    const DamageCase& c = GetParam();
    startFresh();
    drag(54, 45);
    const SquareTable beforeYellowMoves = state.table;
    drag(9, 18);
    drag(11, 20);
    std::vector<std::string> lines = journalLines();
    ASSERT_EQ(lines.size(), 40u);

    std::string bytes;
    if (const int kept = cutLength(c.name); kept > 0) {
        lines.resize(32 + static_cast<std::size_t>(kept));
        bytes = crLfLines(lines);
    } else {
        bytes = c.damage(lines);
    }
    writeBytes(state.journalPath, bytes);
    const std::int64_t values = linesIn(bytes);

    if (c.expected == Outcome::LineTooLong) {
        // Every reader finds the journal damaged, and says where.
        JournalReader reader(state.journalPath);
        while (!reader.atEnd())
            reader.next();
        ASSERT_TRUE(reader.error());
        EXPECT_NE(reader.error()->find(c.reason), std::string::npos) << *reader.error();
        const JournalTail tail = readJournalTail(state.journalPath, 16);
        ASSERT_TRUE(tail.error);
        EXPECT_NE(tail.error->find(c.reason), std::string::npos) << *tail.error;
        const JournalDump dump = journalDumpText(state.journalPath);
        ASSERT_TRUE(dump.error);
        EXPECT_NE(dump.error->find(c.reason), std::string::npos) << *dump.error;
    } else {
        // Every reader sees one value per line.
        JournalReader reader(state.journalPath);
        std::int64_t read = 0;
        while (!reader.atEnd()) {
            reader.next();
            ++read;
        }
        EXPECT_FALSE(reader.error());
        EXPECT_EQ(read, values) << "the reader's values";
        const JournalTail tail = readJournalTail(state.journalPath, 16);
        EXPECT_FALSE(tail.error) << *tail.error;
        EXPECT_EQ(tail.count, values) << "the count before Cancel Last Move";
        const JournalDump dump = journalDumpText(state.journalPath);
        EXPECT_FALSE(dump.error);
        const std::string separator = "--------";
        std::int64_t listed = 0;
        for (std::size_t at = dump.text.find(separator); at != std::string::npos;
             at = dump.text.find(separator, at + 1))
            ++listed;
        EXPECT_EQ(listed, 2 * (values / 8)) << "the dump lists every whole record";
    }

    view.forgetCalls();
    view.moveTrace = "before";
    const SquareTable before = state.table;
    const CellValue fromBefore = state.fromSquare;
    const CellValue toBefore = state.toSquare;

    cancelLastMove(state, view);

    EXPECT_EQ(readBytes(state.journalPath), bytes) << "a reader changed the journal";
    switch (c.expected) {
        case Outcome::NothingToCancel:
        case Outcome::Damaged:
        case Outcome::LineTooLong: {
            ASSERT_EQ(view.messages.size(), 1u);
            const std::string& message = view.messages[0];
            if (c.expected == Outcome::NothingToCancel) {
                EXPECT_EQ(message, "Cancel Not Now Posible");
            } else {
                EXPECT_NE(message.find(state.journalPath.string()), std::string::npos) << message;
                EXPECT_NE(message.find(c.reason), std::string::npos) << message.substr(0, 300);
                // A player must be able to read it: the damaged value is not
                // repeated at any length.
                EXPECT_LT(message.size(), 1000u) << message.substr(0, 300);
            }
            EXPECT_TRUE(sameTable(state.table, before));
            EXPECT_EQ(state.fromSquare, fromBefore);
            EXPECT_EQ(state.toSquare, toBefore);
            EXPECT_EQ(view.moveTrace, "before");
            EXPECT_TRUE(view.loads.empty());
            break;
        }
        case Outcome::Restored:
            EXPECT_TRUE(view.messages.empty()) << view.messages[0].substr(0, 300);
            EXPECT_TRUE(sameTable(state.table, beforeYellowMoves));
            EXPECT_EQ(view.moveTrace, "40\r\n 16done");
            EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{11, "YellowB.bmp"},
                                                            {20, "board3.bmp"},
                                                            {9, "YellowB.bmp"},
                                                            {18, "board3.bmp"}}));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(journal, DamagedJournal, ::testing::ValuesIn(damageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             return info.param.name;
                         });

#ifdef __linux__
using JournalNotAFile = CoreTest;

// Opening a named pipe would wait for a writer (or a reader) that never comes.
TEST_F(JournalNotAFile, ANamedPipeInItsPlaceIsRefusedWithoutWaiting)
{
    startFresh();
    drag(9, 18);
    drag(54, 45);
    fs::remove(state.journalPath);
    ASSERT_EQ(mkfifo(state.journalPath.c_str(), 0600), 0);

    const struct {
        const char* name;
        void (*run)(GameState&, RecordingView&);
    } actions[] = {
        {"Cancel Last Move", [](GameState& s, RecordingView& v) { cancelLastMove(s, v); }},
        {"Start Game", [](GameState& s, RecordingView& v) { startGame(s, v); }},
        {"a drop", [](GameState& s, RecordingView& v) { handleDrop(s, v, 27, 18); }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        // In a child process, so a wait that never ends cannot hold up the tests.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            view.forgetCalls();
            const SquareTable before = state.table;
            action.run(state, view);
            const bool told =
                view.messages.size() == 1 &&
                view.messages[0].find(state.journalPath.string()) != std::string::npos;
            _exit(told && sameTable(state.table, before) ? 0 : 1);
        }
        int status = 0;
        pid_t done = 0;
        for (int waited = 0; waited < 200 && done == 0; ++waited) {
            done = waitpid(child, &status, WNOHANG);
            if (done == 0)
                usleep(10000);
        }
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "still waiting on the pipe after 2 s";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "no single message naming the journal, or the table changed";
    }
}
#endif

#ifdef __linux__
// Brings the process's peak resident memory down to what is resident now.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A figure in kB from /proc/self/status: "VmHWM" is the peak, "VmRSS" now.
long memoryKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}
#endif

using HugeJournal = CoreTest;

TEST_F(HugeJournal, CancelOfA100MegabyteJournalIsRightAndKeepsLittleInMemory)
{
#ifndef __linux__
    GTEST_SKIP() << "measures memory through /proc";
#else
    startFresh();
    drag(9, 18);
    const std::vector<std::string> lines = journalLines();
    const std::string seeds = crLfLines({lines.begin(), lines.begin() + 16});
    const std::string move = crLfLines({lines.begin() + 16, lines.end()});

    // The seed records, then the same move over and over to 100 MB; the board
    // already shows that move made.
    std::int64_t values = 16;
    {
        std::string chunk;
        while (chunk.size() + move.size() <= kMegabyte)
            chunk += move;
        const std::int64_t movesPerChunk = static_cast<std::int64_t>(chunk.size() / move.size());
        std::FILE* file = std::fopen(state.journalPath.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::uintmax_t written = std::fwrite(seeds.data(), 1, seeds.size(), file);
        while (written < 100 * kMegabyte) {
            ASSERT_EQ(std::fwrite(chunk.data(), 1, chunk.size(), file), chunk.size());
            written += chunk.size();
            values += 8 * movesPerChunk;
        }
        ASSERT_EQ(std::fclose(file), 0);
    }
    ASSERT_GE(fs::file_size(state.journalPath), 100 * kMegabyte);

    const SquareTable beforeWhiteMove = state.table;
    drag(54, 45);  // appended to the big journal like any other move
    values += 8;
    ASSERT_TRUE(view.messages.empty());
    view.forgetCalls();

    resetPeakMemory();
    const long peakBefore = memoryKb("VmHWM");
    const long residentBefore = memoryKb("VmRSS");
    if (peakBefore < 0 || peakBefore > residentBefore + 1024)
        GTEST_SKIP() << "this system cannot reset the peak memory figure";

    cancelLastMove(state, view);

    const long growthKb = memoryKb("VmHWM") - peakBefore;
    EXPECT_LT(growthKb, 8 * 1024) << "Cancel Last Move held " << growthKb << " kB of a "
                                  << fs::file_size(state.journalPath) / 1024 << " kB journal";
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.moveTrace, std::to_string(values) + "\r\n" + signedText(values - 24) + "done");
    EXPECT_TRUE(sameTable(state.table, beforeWhiteMove));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{54, "WhiteB.bmp"}, {45, "board3.bmp"}}));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(54));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(45));
#endif
}

}  // namespace
}  // namespace orvane::test

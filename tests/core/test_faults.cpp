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
#include "core/pieces.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/child_process.h"
#include "tests/support/core_fixture.h"
#include "tests/support/damaged_journals.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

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

class DamagedJournal : public CoreTest, public ::testing::WithParamInterface<JournalDamage> {};

TEST_P(DamagedJournal, IsReadByTheRulesOrRefusedAndChangesNothingItCannotFinish)
{
    const JournalDamage& c = GetParam();
    startFresh();
    drag(54, 45);
    const SquareTable beforeYellowMoves = state.table;
    drag(9, 18);
    drag(11, 20);
    std::vector<std::string> lines = journalLines();
    ASSERT_EQ(lines.size(), 40u);

    const std::string bytes = c.damage(lines);
    writeBytes(state.journal.path, bytes);
    const std::int64_t values = linesIn(bytes);

    // A line too long is found by reading; a record the checks refuse, by
    // Cancel Last Move's own checks.
    const Failure::Action refusedBy =
        c.expected == JournalOutcome::LineTooLong ? Failure::Action::Read : Failure::Action::Check;
    const auto expectDamaged = [&](const Failure& failure) {
        EXPECT_EQ(failure.kind, Failure::Kind::Damaged) << failure;
        EXPECT_EQ(failure.action, refusedBy) << failure;
        EXPECT_EQ(failure.file, state.journal.path) << failure;
        EXPECT_NE(failure.reason.find(c.reason), std::string::npos)
            << failure.reason.substr(0, 300);
    };
    if (c.expected == JournalOutcome::LineTooLong) {
        // Every reader finds the journal damaged, and says where.
        JournalReader reader(diskFiles(), state.journal.path);
        while (!reader.atEnd())
            reader.next();
        ASSERT_FALSE(reader.status().ok());
        expectDamaged(reader.status().failure());
        const auto tail = readJournalTail(diskFiles(), state.journal.path, 16);
        ASSERT_FALSE(tail.ok());
        expectDamaged(tail.failure());
        const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
        ASSERT_FALSE(dump.read.ok());
        expectDamaged(dump.read.failure());
    } else {
        // Every reader sees one value per line.
        JournalReader reader(diskFiles(), state.journal.path);
        std::int64_t read = 0;
        while (!reader.atEnd()) {
            reader.next();
            ++read;
        }
        EXPECT_TRUE(succeeded(reader.status()));
        EXPECT_EQ(read, values) << "the reader's values";
        const auto tail = readJournalTail(diskFiles(), state.journal.path, 16);
        ASSERT_TRUE(succeeded(tail));
        EXPECT_EQ(tail.value().count, values) << "the count before Cancel Last Move";
        const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
        EXPECT_TRUE(succeeded(dump.read));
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

    cancelLastMove(state, view, diskFiles());

    EXPECT_EQ(readBytes(state.journal.path), bytes) << "a reader changed the journal";
    switch (c.expected) {
        case JournalOutcome::NothingToCancel:
        case JournalOutcome::Damaged:
        case JournalOutcome::LineTooLong: {
            ASSERT_EQ(view.messages.size(), 1u);
            const std::string& message = view.messages[0];
            if (c.expected == JournalOutcome::NothingToCancel) {
                EXPECT_EQ(message, kCancelNotPossible);
                EXPECT_TRUE(view.failures.empty());
            } else {
                ASSERT_EQ(view.failures.size(), 1u);
                EXPECT_EQ(view.failures[0].first, PlayerAction::TakeBackMove);
                expectDamaged(view.failures[0].second);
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
        case JournalOutcome::Restored: {
            EXPECT_TRUE(view.messages.empty()) << view.messages[0].substr(0, 300);
            EXPECT_EQ(view.moveTrace, "40\r\n 16done");
            // The journal's names are written back as they stand; a name in
            // another letter case is the same picture.
            const auto same = [](const CellValue& a, const CellValue& b) {
                return a.isText() && b.isText()
                           ? imageFileFor(a.asText()) == imageFileFor(b.asText())
                           : a == b;
            };
            for (int n = 0; n < kTableEntries; ++n) {
                EXPECT_EQ(state.table.pieceCode[n], beforeYellowMoves.pieceCode[n]) << n;
                EXPECT_EQ(state.table.squareColor[n], beforeYellowMoves.squareColor[n]) << n;
                EXPECT_TRUE(same(state.table.imageName[n], beforeYellowMoves.imageName[n])) << n;
            }
            const std::pair<int, const char*> restored[] = {
                {11, "YellowB.bmp"}, {20, "board3.bmp"}, {9, "YellowB.bmp"}, {18, "board3.bmp"}};
            ASSERT_EQ(view.loads.size(), std::size(restored));
            for (std::size_t i = 0; i < view.loads.size(); ++i) {
                EXPECT_EQ(view.loads[i].cell, restored[i].first);
                EXPECT_EQ(imageFileFor(view.loads[i].name), restored[i].second);
            }
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(journal, DamagedJournal, ::testing::ValuesIn(journalDamages()),
                         [](const ::testing::TestParamInfo<JournalDamage>& info) {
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
    fs::remove(state.journal.path);
    ASSERT_EQ(mkfifo(state.journal.path.c_str(), 0600), 0);

    const struct {
        const char* name;
        void (*run)(GameState&, RecordingView&);
    } actions[] = {
        {"Cancel Last Move",
         [](GameState& s, RecordingView& v) { cancelLastMove(s, v, diskFiles()); }},
        {"Start Game", [](GameState& s, RecordingView& v) { startGame(s, v, diskFiles()); }},
        {"a drop", [](GameState& s, RecordingView& v) { handleDrop(s, v, diskFiles(), 27, 18); }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        // In a child process, so a wait that never ends cannot hold up the tests.
        const ChildEnd end = runInChild(
            [&] {
                view.forgetCalls();
                const SquareTable before = state.table;
                action.run(state, view);
                const bool told = view.messages.size() == 1 && view.failures.size() == 1 &&
                                  view.failures[0].second.kind == Failure::Kind::NotAFile &&
                                  view.failures[0].second.found == FileKind::Pipe &&
                                  view.failures[0].second.file == state.journal.path;
                return told && sameTable(state.table, before) ? 0 : 1;
            },
            2000);
        EXPECT_TRUE(end.finished) << "still waiting on the pipe after 2 s";
        EXPECT_TRUE(end.exitedWith(0))
            << "no single failure naming the pipe at the journal, or the table changed";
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
        std::FILE* file = std::fopen(state.journal.path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::uintmax_t written = std::fwrite(seeds.data(), 1, seeds.size(), file);
        while (written < 100 * kMegabyte) {
            ASSERT_EQ(std::fwrite(chunk.data(), 1, chunk.size(), file), chunk.size());
            written += chunk.size();
            values += 8 * movesPerChunk;
        }
        ASSERT_EQ(std::fclose(file), 0);
    }
    ASSERT_GE(fs::file_size(state.journal.path), 100 * kMegabyte);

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

    cancelLastMove(state, view, diskFiles());

    const long growthKb = memoryKb("VmHWM") - peakBefore;
    EXPECT_LT(growthKb, 8 * 1024) << "Cancel Last Move held " << growthKb << " kB of a "
                                  << fs::file_size(state.journal.path) / 1024 << " kB journal";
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

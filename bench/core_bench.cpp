// What a player waits for, measured on the game's core: a drop (journal append
// included), Start Game, and Cancel Last Move on journals of growing length.
// Each runs with a view that does nothing and with the tests' recording view,
// which stores every call it gets. Then the journal's start and Cancel Last
// Move on journals of every size, up to a sparse one of 10 GiB.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bench/bench_support.h"
#include "core/board_setup.h"
#include "core/board_view.h"
#include "core/cancel_last_move.h"
#include "core/drop_handling.h"
#include "core/game_state.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_start.h"
#include "journal/journal_writer.h"
#include "journal/lock_guarded_files.h"
#include "journal/pending_append.h"
#include "platform/lock_holder.h"
#include "tests/support/disk_files.h"
#include "tests/support/recording_view.h"

namespace {

namespace fs = std::filesystem;

class NullView final : public orvane::BoardView {
public:
    void loadCellPicture(int, const std::string&) override {}
    void clearCellPicture(int) override {}
    void setCellVisible(int, bool) override {}
    void setMoveTrace(const std::string& text) override { m_moveTrace = text; }
    void setDropTrace(const std::string&) override {}
    void setStatusLine(const std::string&) override {}
    void beep() override {}
    void messageBox(const std::string&) override {}
    void reportFailure(orvane::PlayerAction, const orvane::Failure&) override {}
    void reportNotDurable(orvane::PlayerAction, const orvane::Failure&) override {}

private:
    std::string m_moveTrace;
};

// The recording view remembers every call; it forgets them now and then so a
// long run measures the calls, not an ever larger list.
void trim(NullView&) {}
void trim(orvane::test::RecordingView& view)
{
    if (view.loads.size() >= 4096)
        view.forgetCalls();
}

fs::path benchFolder()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("orvane-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// Every game starts the journal afresh; a drop benchmark appends to it for as
// long as it runs. The journal is held and written through its lock, as the
// program does: the lock file is where a drop notes its append.
template <class view>
struct Game {
    orvane::GameState state;
    view board;
    std::unique_ptr<orvane::LockGuardedFiles> held;
    Game()
    {
        state.journal.path = benchFolder() / "LastMove.dat";
        auto start = orvane::startJournal(orvane::test::diskFiles(), state.journal.path);
        if (start)
            held = std::make_unique<orvane::LockGuardedFiles>(
                orvane::test::diskFiles(), std::move(start.value().lock), start.value().journal);
        orvane::loadBoard(state, board);
        orvane::startGame(state, board, files());
    }
    orvane::FileSystem& files()
    {
        return held ? static_cast<orvane::FileSystem&>(*held) : orvane::test::diskFiles();
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
template <class view>
void BM_DropOrdinaryMove(benchmark::State& bench)
{
    Game<view> game;
    bool there = false;
    for (auto _ : bench) {
        orvane::handleDrop(game.state, game.board, game.files(), there ? 9 : 18, there ? 18 : 9);
        there = !there;
        trim(game.board);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, NullView);
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, orvane::test::RecordingView);

// The first drag of a capture, a Yellow man onto a White man (the rule that
// also writes a trace), with the two cells put back outside the timing.
template <class view>
void BM_DropCapture(benchmark::State& bench)
{
    Game<view> game;
    auto& t = game.state.table;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.pieceCode[27] = orvane::CellValue::fromNumber(orvane::kYellowManB);
        t.imageName[27] = orvane::CellValue::fromText("YellowB.bmp");
        t.pieceCode[36] = orvane::CellValue::fromNumber(orvane::kWhiteManB);
        t.imageName[36] = orvane::CellValue::fromText("WhiteB.bmp");
        trim(game.board);
        bench.ResumeTiming();
        orvane::handleDrop(game.state, game.board, game.files(), 36, 27);
    }
}
BENCHMARK_TEMPLATE(BM_DropCapture, NullView);
BENCHMARK_TEMPLATE(BM_DropCapture, orvane::test::RecordingView);

template <class view>
void BM_StartGame(benchmark::State& bench)
{
    Game<view> game;
    for (auto _ : bench) {
        orvane::startGame(game.state, game.board, game.files());
        trim(game.board);
    }
}
BENCHMARK_TEMPLATE(BM_StartGame, NullView);
BENCHMARK_TEMPLATE(BM_StartGame, orvane::test::RecordingView);

// Timed in real time: reading the journal is part of the wait. Memory that
// does not grow with the journal shows as a peak that stays where it was
// before the first cancel, whatever the journal's size.
void BM_CancelLastMove(benchmark::State& bench)
{
    Game<NullView> game;
    game.state.journal.path = orvane::bench::journalOf(benchFolder(), bench.range(0));
    const auto bytes = static_cast<std::int64_t>(fs::file_size(game.state.journal.path));
    orvane::bench::restartPeakMemory();
    const std::int64_t residentBefore = orvane::bench::statusKb("VmRSS");
    for (auto _ : bench)
        orvane::cancelLastMove(game.state, game.board, orvane::test::diskFiles());
    bench.SetBytesProcessed(bench.iterations() * bytes);
    bench.counters["journal_MB"] = static_cast<double>(bytes) / 1e6;
    bench.counters["peak_growth_kB"] =
        static_cast<double>(orvane::bench::statusKb("VmHWM") - residentBefore);
}
BENCHMARK(BM_CancelLastMove)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---------------------------------------------------------------------------
// A journal of any size. Three journals, made once per run in a folder on the
// disk (ORVANE_BENCH_DISK_DIR, else /var/tmp: never TMPDIR, which may be a
// tmpfs), each named LastMove.dat in a folder of its own: a game's, one of
// real records just under kLargestJournal, and a sparse one of 10 GiB. The
// label of each result names the folder's file system and what the player
// was told.

enum JournalKind { kGameJournal, kLargestReadJournal, kSparseJournal };

struct JournalSample {
    fs::path path;
    std::int64_t bytes = 0;
    std::string problem;  // why the journal could not be made; empty when it was
};

fs::path diskFolder()
{
    static const fs::path folder = [] {
        const char* chosen = std::getenv("ORVANE_BENCH_DISK_DIR");
        const fs::path root = chosen != nullptr && *chosen != '\0' ? chosen : "/var/tmp";
        fs::path path = root / ("orvane-bench-journals-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// The kind of file system that holds `path`, as statfs names it.
std::string fileSystemOf(const fs::path& path)
{
    struct statfs facts {};
    if (::statfs(path.c_str(), &facts) != 0)
        return "unknown file system";
    switch (static_cast<unsigned long>(facts.f_type)) {
        case 0xEF53:
            return "ext4";
        case 0x01021994:
            return "tmpfs";
        case 0x58465342:
            return "xfs";
        case 0x9123683E:
            return "btrfs";
        case 0x794C7630:
            return "overlayfs";
        default: {
            std::ostringstream hex;
            hex << "file system 0x" << std::hex << facts.f_type;
            return hex.str();
        }
    }
}

std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the `lines`th line ends (after its LF), or npos.
std::size_t afterLine(const std::string& text, int lines)
{
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        at = text.find('\n', at);
        if (at == std::string::npos)
            return at;
        ++at;
    }
    return at;
}

// (a) Start Game's two seed records and 100 moves of a Yellow man between
// cells 9 and 18, played through the core as a player would.
JournalSample makeGameJournal(const fs::path& journal)
{
    orvane::GameState state;
    state.journal.path = journal;
    orvane::test::RecordingView board;
    orvane::loadBoard(state, board);
    orvane::startGame(state, board, orvane::test::diskFiles());
    for (int move = 0; move < 100; ++move)
        orvane::handleDrop(state, board, orvane::test::diskFiles(), move % 2 == 0 ? 18 : 9,
                           move % 2 == 0 ? 9 : 18);
    JournalSample sample{journal, 0, {}};
    const std::string text = bytesOf(journal);
    if (!board.messages.empty())
        sample.problem = board.messages.front();
    else if (afterLine(text, 16 + 8 * 100) != text.size())
        sample.problem = "the game's journal does not hold 102 records";
    sample.bytes = static_cast<std::int64_t>(text.size());
    return sample;
}

// (b) The game's seed records, then its last move's record again and again,
// as long as the journal stays smaller than kLargestJournal.
JournalSample makeLargestReadJournal(const fs::path& journal, const std::string& game)
{
    const std::size_t seedsEnd = afterLine(game, 16);
    const std::string seeds = game.substr(0, seedsEnd);
    const std::string move = game.substr(afterLine(game, 16 + 8 * 99));
    std::string chunk;
    while (chunk.size() + move.size() <= (std::size_t{1} << 20))
        chunk += move;
    std::FILE* file = std::fopen(journal.c_str(), "wb");
    if (file == nullptr)
        return {journal, 0, "the journal could not be made"};
    std::int64_t written =
        static_cast<std::int64_t>(std::fwrite(seeds.data(), 1, seeds.size(), file));
    const auto fits = [&](const std::string& more) {
        return written + static_cast<std::int64_t>(more.size()) < orvane::kLargestJournal;
    };
    while (fits(chunk))
        written += static_cast<std::int64_t>(std::fwrite(chunk.data(), 1, chunk.size(), file));
    while (fits(move))
        written += static_cast<std::int64_t>(std::fwrite(move.data(), 1, move.size(), file));
    if (std::fclose(file) != 0 || static_cast<std::int64_t>(fs::file_size(journal)) != written)
        return {journal, written, "the journal could not be written whole"};
    return {journal, written, {}};
}

// (c) The game's journal grown to 10 GiB without a byte on the disk (as
// `truncate -s 10G` does), then one line end more, so it does not end in the
// NUL bytes a crash may leave.
JournalSample makeSparseJournal(const fs::path& journal, const std::string& game)
{
    constexpr std::uintmax_t kTenGiB = std::uintmax_t{10} << 30;
    {
        std::ofstream out(journal, std::ios::binary);
        out << game;
    }
    fs::resize_file(journal, kTenGiB);
    {
        std::ofstream out(journal, std::ios::binary | std::ios::app);
        out << '\n';
    }
    struct stat facts {};
    if (::stat(journal.c_str(), &facts) != 0 || facts.st_blocks * 512 > (std::int64_t{64} << 20)) {
        fs::remove(journal);
        return {journal, 0, "this file system does not keep a 10 GiB file sparse"};
    }
    return {journal, static_cast<std::int64_t>(fs::file_size(journal)), {}};
}

const JournalSample& journalSample(JournalKind kind)
{
    static const std::array<JournalSample, 3> samples = [] {
        std::array<fs::path, 3> paths;
        const char* const folders[] = {"game", "largest", "sparse"};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            fs::create_directories(diskFolder() / folders[i]);
            paths[i] = diskFolder() / folders[i] / orvane::kJournalFileName;
        }
        const JournalSample game = makeGameJournal(paths[kGameJournal]);
        if (!game.problem.empty())
            return std::array<JournalSample, 3>{game, game, game};
        const std::string text = bytesOf(game.path);
        return std::array<JournalSample, 3>{game, makeLargestReadJournal(paths[1], text),
                                            makeSparseJournal(paths[2], text)};
    }();
    return samples.at(static_cast<std::size_t>(kind));
}

// The sample, or nothing with the benchmark marked as failed.
const JournalSample* usableSample(benchmark::State& bench, JournalKind kind)
{
    const JournalSample& sample = journalSample(kind);
    if (!sample.problem.empty()) {
        bench.SkipWithError(sample.problem.c_str());
        return nullptr;
    }
    bench.counters["journal_bytes"] =
        benchmark::Counter(static_cast<double>(sample.bytes), benchmark::Counter::kDefaults,
                           benchmark::Counter::kIs1024);
    return &sample;
}

// What the program does before its first window: take the journal's lock,
// mend a torn tail (none here: a journal cut would spoil the next round), and
// remove leftover new journals. The lock goes with each round's result.
void BM_JournalStart(benchmark::State& bench, JournalKind kind)
{
    const JournalSample* sample = usableSample(bench, kind);
    if (sample == nullptr)
        return;
    const std::uintmax_t size = fs::file_size(sample->path);
    for (auto _ : bench) {
        const auto start = orvane::startJournal(orvane::test::diskFiles(), sample->path);
        if (!start || fs::file_size(sample->path) != size) {
            bench.SkipWithError(start ? "the start cut the journal" : "no lock");
            break;
        }
    }
    bench.SetLabel(fileSystemOf(sample->path));
}

// The start that has most to do: an append a crash interrupted, noted in the
// lock file, whose torn bytes are cut back. Each round tears the journal and
// writes the note again first, untimed.
void BM_JournalStartCuttingATornTail(benchmark::State& bench, JournalKind kind)
{
    const JournalSample* sample = usableSample(bench, kind);
    if (sample == nullptr)
        return;
    const std::string record =
        " 54 \r\nWhiteB.bmp\r\n 5 \r\n 2 \r\n 45 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";
    for (auto _ : bench) {
        bench.PauseTiming();
        struct stat status {};
        ::stat(sample->path.c_str(), &status);
        const orvane::PendingAppend pending{static_cast<std::uint64_t>(status.st_ino),
                                            static_cast<std::int64_t>(status.st_size), record};
        {
            std::ofstream out(sample->path, std::ios::binary | std::ios::app);
            out << record.substr(0, 9);
            std::ofstream lock(orvane::lockFileOf(sample->path), std::ios::binary);
            lock << std::string(orvane::kLockHolderBytes - 1, ' ') << '\n'
                 << orvane::notesOf(pending);
        }
        bench.ResumeTiming();
        const auto start = orvane::startJournal(orvane::test::diskFiles(), sample->path);
        if (!start || fs::file_size(sample->path) != static_cast<std::uintmax_t>(status.st_size)) {
            bench.SkipWithError(start ? "the start did not cut the torn tail" : "no lock");
            break;
        }
    }
    bench.SetLabel(fileSystemOf(sample->path));
}

// Cancel Last Move, clicked again and again on the same journal.
void BM_JournalCancel(benchmark::State& bench, JournalKind kind)
{
    const JournalSample* sample = usableSample(bench, kind);
    if (sample == nullptr)
        return;
    orvane::GameState state;
    orvane::test::RecordingView board;
    orvane::loadBoard(state, board);
    state.journal.path = sample->path;
    for (auto _ : bench) {
        board.forgetCalls();
        orvane::cancelLastMove(state, board, orvane::test::diskFiles());
    }
    const std::string outcome =
        board.failures.empty() ? "taken back" : board.failures.front().second.reason;
    bench.SetLabel(fileSystemOf(sample->path) + "; " + outcome);
}

// The large journals take a round of seconds (the sparse one's start, tens
// of seconds before any size limit): a few rounds, and one for that start.
BENCHMARK_CAPTURE(BM_JournalStart, game, kGameJournal)->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalStart, largest_read, kLargestReadJournal)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalStart, sparse_10GiB, kSparseJournal)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalStartCuttingATornTail, game, kGameJournal)->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalStartCuttingATornTail, largest_read, kLargestReadJournal)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalCancel, game, kGameJournal)->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalCancel, largest_read, kLargestReadJournal)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalCancel, sparse_10GiB, kSparseJournal)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    fs::remove_all(diskFolder());
    return 0;
}

// What a player waits for, measured on the game's core: a drop (journal append
// included), Start Game, and Cancel Last Move on journals of growing length.
// Each runs with a view that does nothing and with the tests' recording view,
// which stores every call it gets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "core/board_setup.h"
#include "core/board_view.h"
#include "core/cancel_last_move.h"
#include "core/drop_handling.h"
#include "core/game_state.h"
#include "core/move_journal.h"
#include "tests/disk_files.h"
#include "tests/recording_view.h"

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

private:
    std::string m_moveTrace;
};

// The recording view remembers every call; it forgets them now and then so a
// long run measures the calls, not an ever larger list.
void trim(NullView&) {}
void trim(orvane::RecordingView& view)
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
// long as it runs.
template <class view>
struct Game {
    orvane::GameState state;
    view board;
    Game()
    {
        state.journalPath = benchFolder() / "LastMove.dat";
        orvane::loadBoard(state, board);
        orvane::startGame(state, board, orvane::test::diskFiles());
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
template <class view>
void BM_DropOrdinaryMove(benchmark::State& bench)
{
    Game<view> game;
    bool there = false;
    for (auto _ : bench) {
        orvane::handleDrop(game.state, game.board, orvane::test::diskFiles(), there ? 9 : 18,
                           there ? 18 : 9);
        there = !there;
        trim(game.board);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, NullView);
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, orvane::RecordingView);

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
        orvane::handleDrop(game.state, game.board, orvane::test::diskFiles(), 36, 27);
    }
}
BENCHMARK_TEMPLATE(BM_DropCapture, NullView);
BENCHMARK_TEMPLATE(BM_DropCapture, orvane::RecordingView);

template <class view>
void BM_StartGame(benchmark::State& bench)
{
    Game<view> game;
    for (auto _ : bench) {
        orvane::startGame(game.state, game.board, orvane::test::diskFiles());
        trim(game.board);
    }
}
BENCHMARK_TEMPLATE(BM_StartGame, NullView);
BENCHMARK_TEMPLATE(BM_StartGame, orvane::RecordingView);

// Timed in real time: reading the journal is part of the wait. Memory that
// does not grow with the journal shows as a peak that stays where it was
// before the first cancel, whatever the journal's size.
void BM_CancelLastMove(benchmark::State& bench)
{
    Game<NullView> game;
    game.state.journalPath = orvane::bench::journalOf(benchFolder(), bench.range(0));
    const auto bytes = static_cast<std::int64_t>(fs::file_size(game.state.journalPath));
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

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}

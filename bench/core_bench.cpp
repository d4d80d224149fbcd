// What a player waits for, measured on the game's core: a drop (journal append
// included), Start Game, and Cancel Last Move on journals of growing length.
// Each runs with a view that does nothing and with the tests' recording view,
// which stores every call it gets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "board/board_setup.h"
#include "board/board_view.h"
#include "board/square_table.h"
#include "journal/cancel_last_move.h"
#include "journal/move_journal.h"
#include "moves/drop_handling.h"
#include "tests/recording_view.h"

namespace {

namespace fs = std::filesystem;

class NullView final : public orvane::BoardView {
public:
    bool LoadCellPicture(int, const std::string&) override { return true; }
    void ClearCellPicture(int) override {}
    void SetCellVisible(int, bool) override {}
    std::string Text1() const override { return m_text1; }
    void SetText1(const std::string& text) override { m_text1 = text; }
    void SetText2(const std::string&) override {}
    void SetLabel5(const std::string&) override {}
    void Beep() override {}
    void MessageBox(const std::string&) override {}

private:
    std::string m_text1;
};

// The recording view remembers every call; it forgets them now and then so a
// long run measures the calls, not an ever larger list.
void Trim(NullView&) {}
void Trim(orvane::RecordingView& view)
{
    if (view.Loads.size() >= 4096)
        view.ForgetCalls();
}

fs::path BenchFolder()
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
template <class View>
struct Game {
    orvane::Module1 State;
    View Board;
    Game()
    {
        State.JournalPath = BenchFolder() / "LastMove.dat";
        orvane::LoadBoard(State, Board);
        orvane::StartGame(State, Board);
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
template <class View>
void BM_DropOrdinaryMove(benchmark::State& bench)
{
    Game<View> game;
    bool there = false;
    for (auto _ : bench) {
        orvane::HandleDrop(game.State, game.Board, there ? 9 : 18, there ? 18 : 9);
        there = !there;
        Trim(game.Board);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, NullView);
BENCHMARK_TEMPLATE(BM_DropOrdinaryMove, orvane::RecordingView);

// The first drag of a capture, a Yellow man onto a White man (the rule that
// also writes a trace), with the two cells put back outside the timing.
template <class View>
void BM_DropCapture(benchmark::State& bench)
{
    Game<View> game;
    auto& t = game.State.Table;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.PieceCode[27] = orvane::CellValue::Number(orvane::kYellowManB);
        t.ImageName[27] = orvane::CellValue::Text("YellowB.bmp");
        t.PieceCode[36] = orvane::CellValue::Number(orvane::kWhiteManB);
        t.ImageName[36] = orvane::CellValue::Text("WhiteB.bmp");
        Trim(game.Board);
        bench.ResumeTiming();
        orvane::HandleDrop(game.State, game.Board, 36, 27);
    }
}
BENCHMARK_TEMPLATE(BM_DropCapture, NullView);
BENCHMARK_TEMPLATE(BM_DropCapture, orvane::RecordingView);

template <class View>
void BM_StartGame(benchmark::State& bench)
{
    Game<View> game;
    for (auto _ : bench) {
        orvane::StartGame(game.State, game.Board);
        Trim(game.Board);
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
    game.State.JournalPath = orvane::bench::JournalOf(BenchFolder(), bench.range(0));
    const auto bytes = static_cast<std::int64_t>(fs::file_size(game.State.JournalPath));
    orvane::bench::RestartPeakMemory();
    const std::int64_t residentBefore = orvane::bench::StatusKb("VmRSS");
    for (auto _ : bench)
        orvane::CancelLastMove(game.State, game.Board);
    bench.SetBytesProcessed(bench.iterations() * bytes);
    bench.counters["journal_MB"] = static_cast<double>(bytes) / 1e6;
    bench.counters["peak_growth_kB"] =
        static_cast<double>(orvane::bench::StatusKb("VmHWM") - residentBefore);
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
    fs::remove_all(BenchFolder());
    return 0;
}

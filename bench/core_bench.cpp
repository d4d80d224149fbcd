// What a player waits for, measured on the game's core with a view that does
// nothing: a drop (journal append included), Start Game, and Cancel Last Move
// on journals of growing length.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "board/board_setup.h"
#include "board/board_view.h"
#include "board/square_table.h"
#include "journal/cancel_last_move.h"
#include "journal/move_journal.h"
#include "moves/drop_handling.h"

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

fs::path BenchFolder()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("orvane-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

struct Game {
    orvane::Module1 State;
    NullView View;
    Game()
    {
        State.JournalPath = BenchFolder() / "LastMove.dat";
        orvane::LoadBoard(State, View);
        orvane::StartGame(State, View);
    }
};

// A Yellow man 9 -> 18 and back, so the board never runs out of moves.
void BM_DropOrdinaryMove(benchmark::State& bench)
{
    Game game;
    bool there = false;
    for (auto _ : bench) {
        orvane::HandleDrop(game.State, game.View, there ? 9 : 18, there ? 18 : 9);
        there = !there;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_DropOrdinaryMove);

// The first drag of a capture (a Yellow king onto a White man), with the board
// put back outside the timing.
void BM_DropCapture(benchmark::State& bench)
{
    Game game;
    auto& t = game.State.Table;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.PieceCode[27] = orvane::CellValue::Number(orvane::kYellowKingB);
        t.PieceCode[36] = orvane::CellValue::Number(orvane::kWhiteManB);
        bench.ResumeTiming();
        orvane::HandleDrop(game.State, game.View, 36, 27);
    }
}
BENCHMARK(BM_DropCapture);

void BM_StartGame(benchmark::State& bench)
{
    Game game;
    for (auto _ : bench)
        orvane::StartGame(game.State, game.View);
}
BENCHMARK(BM_StartGame);

// A journal of the two seed records and `records` moves.
fs::path JournalOf(std::int64_t records)
{
    const fs::path path = BenchFolder() / ("journal-" + std::to_string(records) + ".dat");
    if (fs::exists(path))
        return path;
    const std::string seed = " 69 \r\n\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n 1 \r\n";
    const std::string there = " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 18 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";
    const std::string back = " 18 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 9 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(seed.c_str(), file);
    std::fputs(seed.c_str(), file);
    for (std::int64_t i = 0; i < records; ++i)
        std::fputs((i % 2 == 0 ? there : back).c_str(), file);
    std::fclose(file);
    return path;
}

void BM_CancelLastMove(benchmark::State& bench)
{
    Game game;
    game.State.JournalPath = JournalOf(bench.range(0));
    const auto bytes = static_cast<std::int64_t>(fs::file_size(game.State.JournalPath));
    for (auto _ : bench)
        orvane::CancelLastMove(game.State, game.View);
    bench.SetBytesProcessed(bench.iterations() * bytes);
    bench.counters["journal_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CancelLastMove)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

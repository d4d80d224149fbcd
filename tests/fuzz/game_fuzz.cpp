// Reads its input as a game: a sequence of drops, crownings, Cancel Last Move
// clicks and Start Games, played on the core from a fresh start. Traps when a
// cancel ends on a board the game has never been in (kings counted as their
// men), when a record a drop writes could not be restored, or when a cell
// shows something other than one of the ten pictures with its code.
//
// Each byte is one step, by its value modulo 16:
//   0..6    a drop the rules accept; the next byte picks which
//   7..8    any drop; the next two bytes are the two cells (modulo 64)
//   9       a drop of a cell on itself (crowns a waiting man); the next byte
//   10..14  Cancel Last Move
//   15      Start Game
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/game_walk.h"

namespace {

namespace fs = std::filesystem;

const fs::path& journalPath()
{
    static const fs::path path = [] {
        fs::path folder =
            fs::temp_directory_path() / ("orvane-game-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        return folder / "LastMove.dat";
    }();
    return path;
}

// Games longer than this add little but time.
constexpr std::size_t kLongestGame = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    fs::remove(journalPath(), ignored);
    orvane::test::GameWalk walk(journalPath());
    std::optional<std::string> fault = walk.startGame();
    if (size > kLongestGame)
        size = kLongestGame;
    std::size_t at = 0;
    const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    while (at < size && !fault) {
        const int step = next() % 16;
        if (step <= 6) {
            fault = walk.acceptedDrop(next());
        } else if (step <= 8) {
            const int from = next() % orvane::kBoardCells;
            fault = walk.drop(from, next() % orvane::kBoardCells);
        } else if (step == 9) {
            const int cell = next() % orvane::kBoardCells;
            fault = walk.drop(cell, cell);
        } else if (step <= 14) {
            fault = walk.cancel();
        } else {
            fault = walk.startGame();
        }
    }
    if (fault) {
        std::fprintf(stderr, "%s\nafter: %s\n", fault->c_str(), walk.steps().c_str());
        __builtin_trap();
    }
    return 0;
}

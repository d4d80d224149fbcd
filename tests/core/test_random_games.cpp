// Long random games on the core: drops the rules accept, drops they refuse,
// drops on the dragged cell itself (which crown a waiting man), and Cancel
// Last Move once or several times in a row. After every cancel the board must
// be one the game has been in since Start Game, kings counted as their men,
// and every record a drop writes must be one Cancel Last Move could restore.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/core_fixture.h"
#include "tests/support/game_walk.h"

namespace orvane::test {
namespace {

struct Mix {
    const char* name;
    int acceptedDrops;  // weights of the kinds of step
    int anyDrops;
    int sameCellDrops;
    int cancels;
    int startGames;
    int maxRepeats;  // a cancel is clicked 1..maxRepeats times
};

void PrintTo(const Mix& mix, std::ostream* out)
{
    *out << mix.name;
}

const Mix kMixes[] = {
    // Mostly play, now and then a cancel.
    {"MostlyMoves", 70, 10, 5, 15, 0, 3},
    // Cancel nearly every other step, often several clicks.
    {"ManyCancels", 45, 5, 10, 40, 0, 4},
    // Crowning drops between the cancels.
    {"CrowningsAndCancels", 40, 5, 25, 30, 0, 3},
    // Refused drops between the cancels.
    {"RefusedDropsAndCancels", 35, 30, 5, 30, 0, 3},
    // Now and then a new game.
    {"WithNewGames", 55, 10, 10, 24, 1, 3},
};

constexpr int kStepsPerGame = 4000;
constexpr unsigned kSeeds[] = {1, 20261216};

class RandomGame : public CoreTest, public ::testing::WithParamInterface<Mix> {};

TEST_P(RandomGame, EveryCancelEndsOnABoardAlreadySeen)
{
    const Mix& mix = GetParam();
    for (unsigned seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::error_code ignored;
        fs::remove(state.journal.path, ignored);
        GameWalk walk(state.journal.path);
        std::mt19937 random(seed);
        std::discrete_distribution<int> kind({double(mix.acceptedDrops), double(mix.anyDrops),
                                              double(mix.sameCellDrops), double(mix.cancels),
                                              double(mix.startGames)});
        std::uniform_int_distribution<int> cell(0, kBoardCells - 1);
        std::uniform_int_distribution<int> repeats(1, mix.maxRepeats);

        auto fault = walk.startGame();
        for (int step = 0; step < kStepsPerGame && !fault; ++step) {
            switch (kind(random)) {
                case 0:
                    fault = walk.acceptedDrop(static_cast<std::uint32_t>(random()));
                    break;
                case 1:
                    fault = walk.drop(cell(random), cell(random));
                    break;
                case 2: {
                    const int n = cell(random);
                    fault = walk.drop(n, n);
                    break;
                }
                case 3:
                    for (int click = repeats(random); click > 0 && !fault; --click)
                        fault = walk.cancel();
                    break;
                default:
                    fault = walk.startGame();
                    break;
            }
        }
        ASSERT_FALSE(fault) << *fault << "\nafter: " << walk.steps();
        // The mix really played and really took back.
        EXPECT_GT(walk.dropsAccepted(), kStepsPerGame / 10);
        EXPECT_GT(walk.cancels(), kStepsPerGame / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(cancel, RandomGame, ::testing::ValuesIn(kMixes),
                         [](const ::testing::TestParamInfo<Mix>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvane::test

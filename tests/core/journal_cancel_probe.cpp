// Takes back the last move of the journal named on the command line, on a
// fresh board, and prints what the player would see. Used from outside to
// measure what one Cancel Last Move costs (for instance under /usr/bin/time -v).
#include <cstdio>
#include <string>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/game_state.h"
#include "tests/support/disk_files.h"
#include "tests/support/recording_view.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s JOURNAL\n", argv[0]);
        return 2;
    }
    orvane::GameState state;
    state.journal.path = argv[1];
    orvane::test::RecordingView view;
    orvane::loadBoard(state, view);
    view.forgetCalls();

    orvane::cancelLastMove(state, view, orvane::test::diskFiles());

    for (const std::string& message : view.messages)
        std::printf("message: %s\n", message.c_str());
    std::printf("pictures loaded: %zu\ntrace: %s\n", view.loads.size(), view.moveTrace.c_str());
    return 0;
}

#pragma once

#include <cstdint>

#include "journal/failure.h"

namespace orvane {

// The game and the desktop session it runs in: who it runs as, and which of
// its copies may come to the front.

// What a start for the player (the installer's "Start Orvane") came to.
enum class PlayerStart {
    PlayHere,         // this process already runs as the player: play in it
    StartedElsewhere  // started again as the player; this process ends
};

// An installer runs with administrator rights, and a program it starts
// inherits them: the game would then keep its journal where only an
// administrator may write. Where this process holds those rights (Windows:
// an elevated token), starts this program's file again through the
// desktop's shell, which runs it as the user logged on to the desktop,
// without them; otherwise the game is already the player's (on POSIX
// systems always: nothing there starts a desktop game with other rights).
// A failure says why the game could not be started for the player: it is
// then not started at all, never with the installer's rights.
Result<PlayerStart> startAsPlayer();

// Lets the process `process` bring its window to the front. Windows gives
// the foreground only to the process the player used last: a second start of
// the game, which the player just made, hands that on to the copy already
// running before asking it to come forward. Elsewhere nothing is needed.
// Best effort: a window that cannot come forward only flashes.
void letComeForward(std::int64_t process);

}  // namespace orvane

#pragma once

#include <string>

#include "core/failure.h"

namespace orvane {

// What the player was doing when something failed.
enum class PlayerAction {
    MakeMove,      // a drop that would move a piece
    StartGame,     // Start Game
    TakeBackMove,  // Cancel Last Move
    ShowJournal,   // the hidden journal dump
    KeepJournal,   // starting the game, which holds the journal for the run
    OpenLink,      // a click on a web address (the failure's file is the address)
};

// The sentence a player reads when `action` failed for `failure`: the one
// place where the game's messages about its journal and its links are worded.
std::string messageFor(PlayerAction action, const Failure& failure);

}  // namespace orvane

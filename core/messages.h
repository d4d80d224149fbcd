#pragma once

#include <string>

#include "journal/failure.h"
#include "journal/translatable.h"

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

// Why an address was not opened, all the desktop can say: on Linux it finds
// no launcher, on Windows the shell refuses.
extern const char* const kNoLinkHandler;

// Puts one of the messages' English sentences (marked ORVANE_TRANSLATABLE in
// the context "Messages", with %1, %2... where names and reasons go) into the
// player's language. The windows pass Qt's translation; without one the
// sentences stay English.
using Wording = std::string (*)(const char* english);
std::string inEnglish(const char* english);

// The sentence a player reads when `action` failed for `failure`: the one
// place where the game's messages about its journal and its links are worded.
std::string messageFor(PlayerAction action, const Failure& failure, Wording words = inEnglish);

// The sentence a player reads when `action` (a move or Start Game) happened,
// but the disk reported `why` while making it durable.
std::string notDurableMessage(PlayerAction action, const Failure& why, Wording words = inEnglish);

// The sentence a player reads when the board could not show the picture the
// game stores as `storedName`.
std::string pictureMessage(const std::string& storedName, const Failure& failure,
                           Wording words = inEnglish);

}  // namespace orvane

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "journal/reason.h"

namespace orvane {

// What the journal keeps about its file between actions. The game holds one
// for the program's lifetime (GameState::journal) and hands it to every
// journal action.
struct JournalState {
    // Where the move journal lives; chosen once at start-up. Empty when no
    // folder for it could be written: every journal action then refuses with
    // noPlaceReason, which names the folders tried.
    std::filesystem::path path;
    std::string noPlaceReason;
    // The same in our words, for the player's language, while it still
    // reads as noPlaceReason.
    Reason noPlaceWords;

    // Where the journal's last whole record ends, while a record the disk
    // refused could not be cut back from its end: every drop first cuts the
    // journal back there, and is refused while that fails. Forgotten once the
    // journal is cut or replaced.
    std::optional<std::int64_t> cutBackTo;

    // The journal was put in place under its name, but the sync of its
    // folder failed: after a power cut the name may not hold it. Every drop
    // syncs the folder first, and is refused while that fails; forgotten once
    // a sync of the folder succeeds.
    bool folderUnsynced = false;
};

}  // namespace orvane

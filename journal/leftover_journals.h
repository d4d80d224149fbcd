#pragma once

#include <filesystem>

#include "journal/file_system.h"

namespace orvane {

// Removes the new journals a crash left beside the journal before Start Game
// renamed them ("LastMove.dat.new-" and 16 hex digits, and nothing else), and
// syncs the folder when any went. How many went; a failure when the folder
// could not be listed, or one of them could not be removed (the others still
// go).
Result<int> removeLeftoverJournals(FileSystem& files, const std::filesystem::path& journal);

}  // namespace orvane

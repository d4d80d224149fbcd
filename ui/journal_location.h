#pragma once

#include <filesystem>
#include <string>

#include "core/file_system.h"

namespace orvane {

// Where the move journal lives for this run, or why it can live nowhere (a
// NoPlace failure whose reason names the folders tried, and why none serves).
//
// The program's folder when a file can really be written there, otherwise (an
// installed copy in a system folder) the user's data folder when one can be
// written there. When neither can, there is no journal: the game still
// starts, and every journal action says so. Decided once at start-up.
//
// A folder serves only when a file named as long as the longest name the game
// makes beside its journal can be made there. An empty or relative folder
// never serves: the journal never falls back to wherever the program runs.
Result<std::filesystem::path> chooseJournalPlace(FileSystem& files,
                                                 const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFolder);

}  // namespace orvane

#pragma once

#include <filesystem>
#include <string>

#include "journal/file_system.h"

namespace orvane {

// Where the move journal lives for this run, or why it can live nowhere (a
// NoPlace failure whose reason names the folders tried, and why none serves).
//
// The program's folder when a file can really be written there, otherwise (an
// installed copy in a system folder) the user's data folder when one can be
// written there. When neither can, there is no journal: the game still
// starts, and every journal action says so. Decided once at start-up.
//
// A program folder the system's packages own (`shared`: under /usr) is never
// the journal's place, even for root, who could write it: the user's data
// folder is, and nothing is written into the program's folder.
//
// A folder serves only when a file named as long as the longest name the game
// makes beside its journal can be made there. An empty or relative folder
// never serves: the journal never falls back to wherever the program runs.
Result<std::filesystem::path> chooseJournalPlace(FileSystem& files,
                                                 const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFolder,
                                                 bool shared = false);

// The journal an earlier version kept in a program folder this version keeps
// none in (a shared one), for the start to move into the journal's place
// (startJournal's `former`); empty when none is there, or when this user may
// not write the folder: only the user who wrote it there (root) moves it, so
// no one else takes root's game.
std::filesystem::path formerJournalIn(FileSystem& files,
                                      const std::filesystem::path& programFolder);

}  // namespace orvane

#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace orvane {

// Where the move journal lives for this run, or why it can live nowhere.
struct JournalPlace {
    std::filesystem::path path;  // empty when no folder could be written
    std::string problem;         // then: which folders were tried, and why none serves
};

// The program's folder when a file can really be written there, otherwise (an
// installed copy in a system folder) the user's application data folder when
// one can be written there. When neither can, there is no journal: the game
// still starts, and every journal action says so. Decided once at start-up.
JournalPlace chooseJournalPlace(const QString& programFolder);

// The same choice with the data folder given (empty: the system names none),
// for tests.
JournalPlace chooseJournalPlace(const QString& programFolder, const QString& dataFolder);

}  // namespace orvane

#pragma once

#include <QString>
#include <filesystem>

namespace orvane {

// Where the move journal lives for this run: the program's folder when a file
// can really be written there, otherwise (an installed copy in a system folder)
// the user's application data folder. Decided once at start-up.
std::filesystem::path chooseJournalPath(const QString& programFolder);

// The same choice with the fallback folder given, for tests.
std::filesystem::path chooseJournalPath(const QString& programFolder,
                                        const QString& fallbackFolder);

}  // namespace orvane

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "journal/file_system.h"

namespace orvane {

// The Matrix view: the time of day ("hh:mm:ss"), then one line per table entry.
std::string matrixText(const SquareTable& table, const std::string& timeOfDay);

struct JournalDump {
    std::string text;  // what moveTrace shows: the records read
    Result<> read;     // whether the journal was read to its end, or why not
};
// The journal dump: every whole record of the journal, ten lines each.
JournalDump journalDumpText(FileSystem& files, const std::filesystem::path& journal);

// The square inspector's message for picture cell `cell`, or nothing for the
// hidden cells without table entries.
std::optional<std::string> inspectorText(const SquareTable& table, int cell);

}  // namespace orvane

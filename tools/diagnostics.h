#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "board/square_table.h"

namespace orvane {

// The Matrix view: the time of day ("hh:mm:ss"), then one line per table entry.
std::string MatrixText(const SquareTable& table, const std::string& timeOfDay);

struct JournalDump {
    std::string Text;                  // what Text1 shows
    std::optional<std::string> Error;  // the journal could not be read
};
// The journal dump: every whole record of the journal, ten lines each.
JournalDump JournalDumpText(const std::filesystem::path& journal);

// The square inspector's message for picture cell `cell`, or nothing for the
// hidden cells without table entries.
std::optional<std::string> InspectorText(const SquareTable& table, int cell);

}  // namespace orvane

#pragma once

#include <optional>
#include <string>

#include "core/cell_value.h"
#include "core/move_journal.h"

namespace orvane {

// What is wrong with one half of a record (a cell and its three entries), or
// nothing. The half must describe a board square as the game leaves one: its
// own colour, one of the pictures of that colour, and the piece code of that
// picture.
std::optional<std::string> halfFault(const CellValue& cellField, const CellValue& imageField,
                                     const CellValue& colorField, const CellValue& codeField);

// What is wrong with a record about to be restored, or nothing. The record is
// checked whole, so a hand-edited journal cannot set a table entry the game
// would never set; names from the journal reach the screen only when they are
// the names of the ten pictures.
std::optional<std::string> recordFault(const MoveRecord& record);

}  // namespace orvane

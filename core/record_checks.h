#pragma once

#include <filesystem>

#include "journal/failure.h"
#include "journal/journal_format.h"

namespace orvane {

// Whether a record of `journal` about to be restored is one the game writes,
// or what is wrong with it (a Damaged failure). The record is checked whole, half by half: each
// half must describe a board square as the game leaves one (its own colour, one of the pictures of
// that colour, and the piece code of that picture), so a hand-edited journal cannot set a table
// entry the game would never set, and names from the journal reach the screen only when they are
// the names of the ten pictures. The halves must also make a move the game makes: a piece, onto
// another cell of its square colour, empty or holding an opposing piece.
Result<> checkRecord(const MoveRecord& record, const std::filesystem::path& journal);

}  // namespace orvane

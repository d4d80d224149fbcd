#pragma once

#include "core/game_state.h"
#include "journal/cell_value.h"
#include "journal/file_system.h"
#include "journal/journal_format.h"
#include "journal/journal_writer.h"

namespace orvane {

// The game's records, built from its table for the journal to write.

// The record of a move between two cells as the table holds them now: field 1
// is `first` (the from-cell, or 69 in a seed record), then the three entries of
// the cell `from` names, then `to` and the three entries of the cell it names.
MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to);

// The journal's actions on the game's state: the record of fromSquare and
// toSquare appended (journal_writer.h's saveLastMove), the journal replaced by
// the two seed records of that move (resetJournal), whether it has a place.
Result<> saveLastMove(GameState& state, FileSystem& files);
Result<> resetJournal(GameState& state, FileSystem& files);
Result<> resetJournal(GameState& state, FileSystem& files, const RandomDraw& draw);
Result<> journalPlace(const GameState& state);

}  // namespace orvane

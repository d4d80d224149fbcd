#include "core/game_journal.h"

namespace orvane {

namespace {

MoveRecord seedRecord(const GameState& state)
{
    return recordOf(state.table, CellValue::fromNumber(kSeedCell), state.fromSquare,
                    state.toSquare);
}

}  // namespace

MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to)
{
    const int f = cellIndexOf(from);
    const int t = cellIndexOf(to);
    return {first, table.imageName[f], table.squareColor[f], table.pieceCode[f],
            to,    table.imageName[t], table.squareColor[t], table.pieceCode[t]};
}

Result<> saveLastMove(GameState& state, FileSystem& files)
{
    return saveLastMove(state.journal, files,
                        recordOf(state.table, state.fromSquare, state.fromSquare, state.toSquare));
}

Result<> resetJournal(GameState& state, FileSystem& files)
{
    return resetJournal(state.journal, files, seedRecord(state));
}

Result<> resetJournal(GameState& state, FileSystem& files, const RandomDraw& draw)
{
    return resetJournal(state.journal, files, seedRecord(state), draw);
}

Result<> journalPlace(const GameState& state)
{
    return journalPlace(state.journal);
}

}  // namespace orvane

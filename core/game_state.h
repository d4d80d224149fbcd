#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "journal/cell_value.h"
#include "journal/journal_state.h"

namespace orvane {

// Board geometry. Cell n lies in row n / 8 (row 0 at the bottom) and column
// n % 8 (column 0 at the left); (row + column) even is a B square, odd an R
// square.
inline constexpr int kBoardCells = 64;
inline constexpr int kTableEntries = 71;  // the 64 squares and seven spare entries
inline constexpr int kPictureCells = 74;  // the board cells and ten hidden ones
inline constexpr int kSeedCell = 69;      // the from-cell of the journal's seed records

inline constexpr int kColorB = 5;   // shown black
inline constexpr int kColorR = 10;  // shown red

enum PieceCodes : int {
    kEmpty = 0,
    kYellowManB = 1,
    kWhiteManB = 2,
    kYellowKingB = 3,
    kWhiteKingB = 4,
    kYellowManR = 5,
    kWhiteManR = 6,
    kYellowKingR = 7,
    kWhiteKingR = 8,
};

constexpr int rowOf(int cell)
{
    return cell / 8;
}
constexpr int columnOf(int cell)
{
    return cell % 8;
}
constexpr int colorOf(int cell)
{
    return (rowOf(cell) + columnOf(cell)) % 2 == 0 ? kColorB : kColorR;
}

// The whole state of a game: four parallel tables of exactly 71 entries.
struct SquareTable {
    std::array<CellValue, kTableEntries> squareNo;
    std::array<CellValue, kTableEntries> squareColor;
    std::array<CellValue, kTableEntries> pieceCode;
    std::array<CellValue, kTableEntries> imageName;
};
static_assert(std::tuple_size_v<decltype(SquareTable::squareNo)> == 71 &&
                  std::tuple_size_v<decltype(SquareTable::squareColor)> == 71 &&
                  std::tuple_size_v<decltype(SquareTable::pieceCode)> == 71 &&
                  std::tuple_size_v<decltype(SquareTable::imageName)> == 71,
              "the table holds the 64 squares and seven spare entries in every column");

// What Cancel Last Move remembers between clicks. A record is named by the
// journal's value count where it ends; the journal only grows until Start
// Game replaces it, so the name stays good for the whole game.
struct CancelMemory {
    // Every record a click has restored, as the last record or as the earlier
    // record of a pair. None of them is paired with a later record again.
    std::set<std::int64_t> takenBack;

    // The last click that took something back: the journal's value count then,
    // and whether it restored the last two records as one pair. A click that
    // finds the same count (no move was recorded since) does the same again.
    struct Click {
        std::int64_t count = 0;
        bool paired = false;
    };
    std::optional<Click> lastClick;
};

// The program's shared state. One object lives as long as the program and is
// handed to every window that needs it; closing the board window keeps it.
struct GameState {
    SquareTable table;
    CellValue fromSquare;  // the dragged cell of the last drop
    CellValue toSquare;    // the cell it was dropped on

    // What the journal keeps about its file: where it lives, or why it
    // lives nowhere, and what a failed write left to repair.
    JournalState journal;

    // What Cancel Last Move has taken back in this game. Forgotten by a Start
    // Game that succeeds.
    CancelMemory cancelMemory;
};

}  // namespace orvane

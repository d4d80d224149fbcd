#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "core/cell_value.h"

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

// The program's shared state. One object lives as long as the program and is
// handed to every window that needs it; closing the board window keeps it.
struct GameState {
    SquareTable table;
    CellValue fromSquare;  // the dragged cell of the last drop
    CellValue toSquare;    // the cell it was dropped on

    // Where the move journal lives; chosen once at start-up.
    std::filesystem::path journalPath;

    // The number of journal values when Cancel Last Move last took something
    // back; the record that ended there must not be restored again as the
    // first drop of a capture. Forgotten by Start Game.
    std::optional<std::int64_t> lastCancelCount;
};

}  // namespace orvane

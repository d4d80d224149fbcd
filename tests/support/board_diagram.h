#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/pieces.h"

namespace orvane::test {

// A position drawn as the players see the board: eight rows of eight letters,
// the top row is row 7 (White's side), the bottom row row 0 (Yellow's side),
// so cell 0 is the bottom-left letter and cell 63 the top-right one.
//
//   .  an empty square      y  a Yellow man      Y  a Yellow king
//                           w  a White man       W  a White king
//
// The square's colour follows from the cell, so a letter serves on both
// colours: `y` on a B square is piece code 1, on an R square code 5. Spaces
// between letters and blank lines around the board are only for the eye.
//
// The starting position:
inline constexpr std::string_view kStartingPosition = R"(
    w w w w w w w w
    w w w w w w w w
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    y y y y y y y y
    y y y y y y y y
)";

inline constexpr std::string_view kEmptyBoard = R"(
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
    . . . . . . . .
)";

namespace diagram_detail {

inline Side sideOfLetter(char letter)
{
    switch (letter) {
        case 'y':
        case 'Y':
            return Side::Yellow;
        case 'w':
        case 'W':
            return Side::White;
        default:
            return Side::None;
    }
}

// A table entry as a failure shows it: 5, "5" and <unset> look different.
inline std::string shown(const CellValue& value)
{
    if (value.isUnset())
        return "<unset>";
    if (value.isNumber())
        return std::to_string(value.asNumber());
    return '"' + value.asText() + '"';
}

inline char letterOf(const Picture& picture)
{
    if (picture.side == Side::None)
        return '.';
    const char man = picture.side == Side::Yellow ? 'y' : 'w';
    return picture.king ? static_cast<char>(man - 'a' + 'A') : man;
}

}  // namespace diagram_detail

// The rows of a drawing, top first, with the spaces between letters and the
// empty lines around them left out.
inline std::vector<std::string> drawnRows(std::string_view drawing)
{
    std::vector<std::string> rows;
    std::istringstream lines{std::string(drawing)};
    std::string line;
    while (std::getline(lines, line)) {
        std::string row;
        for (char c : line)
            if (c != ' ' && c != '\t' && c != '\r')
                row += c;
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

// The letters of a diagram by cell number: letters[n] stands on cell n. A
// diagram that is not eight rows of eight known letters fails the test, and
// reads as an empty board.
inline std::array<char, kBoardCells> lettersOf(std::string_view diagram)
{
    std::array<char, kBoardCells> letters;
    letters.fill('.');
    std::string rows[8];
    int rowCount = 0;
    for (const std::string& row : drawnRows(diagram)) {
        if (rowCount == 8 || row.size() != 8 ||
            row.find_first_not_of(".yYwW") != std::string::npos) {
            ADD_FAILURE() << "not a board diagram (eight rows of eight of . y w Y W):\n" << diagram;
            return letters;
        }
        rows[rowCount++] = row;
    }
    if (rowCount != 8) {
        ADD_FAILURE() << "a board diagram has eight rows, this one " << rowCount << ":\n"
                      << diagram;
        return letters;
    }
    for (int cell = 0; cell < kBoardCells; ++cell)
        letters[cell] = rows[7 - rowOf(cell)][columnOf(cell)];
    return letters;
}

// The picture a letter stands for on a cell: a piece, or the empty square.
inline const Picture& pictureOn(int cell, char letter)
{
    using namespace diagram_detail;
    const int color = colorOf(cell);
    if (letter != '.') {
        const bool king = letter == 'Y' || letter == 'W';
        for (const Picture& picture : kPictures)
            if (picture.side == sideOfLetter(letter) && picture.king == king &&
                picture.squareColor == color)
                return picture;
    }
    return emptySquarePicture(color);
}

// Puts a diagram's position into the table's 64 board entries: each cell's
// piece code as a number and its picture's file name, as a move stores them.
// The square numbers, colours and the spare entries stay as they are.
inline void setPosition(SquareTable& table, std::string_view diagram)
{
    const std::array<char, kBoardCells> letters = lettersOf(diagram);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Picture& picture = pictureOn(cell, letters[cell]);
        table.pieceCode[cell] = CellValue::fromNumber(picture.pieceCode);
        table.imageName[cell] = CellValue::fromText(std::string(picture.file));
    }
}

// Two boards drawn side by side, a position before and after something
// happens: each row holds sixteen letters, the first eight the row before,
// the last eight the same row after.
struct BeforeAndAfter {
    std::string before;
    std::string after;
};

inline BeforeAndAfter sideBySide(std::string_view diagrams)
{
    BeforeAndAfter boards;
    for (const std::string& row : drawnRows(diagrams)) {
        if (row.size() != 16) {
            ADD_FAILURE() << "two boards side by side have sixteen letters a row:\n" << diagrams;
            return {std::string(kEmptyBoard), std::string(kEmptyBoard)};
        }
        boards.before += row.substr(0, 8) + "\n";
        boards.after += row.substr(8) + "\n";
    }
    return boards;
}

// The same diagram with one cell's letter changed.
inline std::string withLetter(std::string_view diagram, int cell, char letter)
{
    std::array<char, kBoardCells> letters = lettersOf(diagram);
    letters[cell] = letter;
    std::string drawn;
    for (int row = 7; row >= 0; --row) {
        drawn += "\n   ";
        for (int column = 0; column < 8; ++column)
            drawn += std::string(" ") + letters[row * 8 + column];
    }
    return drawn + "\n";
}

// A diagram in the one form the checks compare: every row on a line of its
// own, letters one space apart.
inline std::string drawn(std::string_view diagram)
{
    const std::array<char, kBoardCells> letters = lettersOf(diagram);
    std::string text;
    for (int row = 7; row >= 0; --row) {
        for (int column = 0; column < 8; ++column)
            text += std::string(column ? " " : "") + letters[row * 8 + column];
        text += "\n";
    }
    return text;
}

// The position the table holds, drawn. A cell whose piece code is no piece,
// or whose picture name does not name the picture of its piece on its colour
// of square, is drawn as `?`.
inline std::string drawnTable(const SquareTable& table)
{
    std::string text;
    for (int row = 7; row >= 0; --row) {
        for (int column = 0; column < 8; ++column) {
            const int cell = row * 8 + column;
            const CellValue& code = table.pieceCode[cell];
            const Picture* named = pictureNamed(table.imageName[cell].textOrEmpty());
            char letter = '?';
            if (code.isNumber() && named && named->pieceCode == code.asNumber() &&
                named->squareColor == colorOf(cell))
                letter = diagram_detail::letterOf(*named);
            text += std::string(column ? " " : "") + letter;
        }
        text += "\n";
    }
    return text;
}

// Whether the table holds exactly the diagram's position: every board cell's
// piece code and picture name as setPosition() would store them. On failure
// both boards are shown, and the entries that differ named.
inline ::testing::AssertionResult holdsPosition(const SquareTable& table, std::string_view diagram)
{
    SquareTable expected = table;
    setPosition(expected, diagram);
    std::ostringstream differences;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (table.pieceCode[cell] != expected.pieceCode[cell])
            differences << "  cell " << cell << ": piece code "
                        << diagram_detail::shown(table.pieceCode[cell]) << ", not "
                        << diagram_detail::shown(expected.pieceCode[cell]) << "\n";
        if (table.imageName[cell] != expected.imageName[cell])
            differences << "  cell " << cell << ": picture "
                        << diagram_detail::shown(table.imageName[cell]) << ", not "
                        << diagram_detail::shown(expected.imageName[cell]) << "\n";
    }
    if (differences.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the board holds\n"
                                         << drawnTable(table) << "but should hold\n"
                                         << drawn(diagram) << differences.str();
}

}  // namespace orvane::test

#include "core/record_checks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/pieces.h"

namespace orvane {

namespace {

// A value as a message quotes it: a damaged line may be a few kilobytes long.
std::string quoted(const CellValue& value)
{
    if (value.isUnset())
        return "an empty line";
    constexpr std::size_t kLongest = 40;
    std::string text = value.textOrEmpty();
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return "\"" + text + "\"";
}

// The number a field holds when it was written out as a whole number; an
// empty line or a text is no number.
std::optional<std::int64_t> writtenNumber(const CellValue& value)
{
    if (!value.isNumber())
        return std::nullopt;
    return value.asNumber();
}

// What is wrong with the first `present` fields (0 to 4) of one half of a
// record (a cell and its three entries), or nothing. Each check runs once the
// fields it reads are there, in the same order as for a whole half, so a half
// that a later field could still make right is not called wrong early.
std::optional<std::string> halfFault(const CellValue* fields, int present)
{
    if (present < 1)
        return std::nullopt;
    const CellValue& cellField = fields[0];
    const auto cell = writtenNumber(cellField);
    if (!cell || *cell < 0 || *cell >= kBoardCells)
        return quoted(cellField) + " is not a cell number of the board";
    const int n = static_cast<int>(*cell);
    if (present < 2)
        return std::nullopt;

    const CellValue& imageField = fields[1];
    const Picture* picture = pictureNamed(imageField.textOrEmpty());
    if (!imageField.isText() || !picture)
        return quoted(imageField) + " is not one of the game's pictures";
    const auto pictureOfOtherColour = [&] {
        return quoted(imageField) + " is not a picture of cell " + std::to_string(n) + "'s colour";
    };
    if (present < 3) {
        if (picture->squareColor != colorOf(n))
            return pictureOfOtherColour();
        return std::nullopt;
    }

    const CellValue& colorField = fields[2];
    const auto color = writtenNumber(colorField);
    if (!color || (*color != kColorB && *color != kColorR))
        return quoted(colorField) + " is not a square colour";
    if (*color != colorOf(n))
        return "cell " + std::to_string(n) + " has the square colour " +
               std::to_string(colorOf(n)) + ", not " + std::to_string(*color);
    if (picture->squareColor != colorOf(n))
        return pictureOfOtherColour();
    if (present < 4)
        return std::nullopt;

    const CellValue& codeField = fields[3];
    const auto code = writtenNumber(codeField);
    if (!code)
        return quoted(codeField) + " is not a piece code";
    if (*code != picture->pieceCode)
        return "the piece code " + std::to_string(*code) + " is not the code of " +
               quoted(imageField);
    return std::nullopt;
}

// What is wrong with the two halves together (each already right on its
// own), as far as `present` fields go: a drop moves a piece, onto another
// cell of its own square colour, that is empty or holds an opposing piece.
std::optional<std::string> moveFault(std::span<const CellValue> fields, int present)
{
    if (present < 4)
        return std::nullopt;
    const Picture* mover = pictureNamed(fields[1].textOrEmpty());
    if (mover->pieceCode == kEmpty)
        return "cell " + std::to_string(fields[0].asNumber()) +
               " holds no piece, and a move moves one";
    if (present < 5)
        return std::nullopt;
    const std::int64_t from = fields[0].asNumber();
    const std::int64_t to = fields[4].asNumber();
    if (from == to)
        return "a move from cell " + std::to_string(from) + " onto itself";
    if (colorOf(static_cast<int>(from)) != colorOf(static_cast<int>(to)))
        return "cells " + std::to_string(from) + " and " + std::to_string(to) +
               " are of different square colours, and a piece keeps to its colour";
    if (present < 6)
        return std::nullopt;
    const Picture* target = pictureNamed(fields[5].textOrEmpty());
    if (target->pieceCode != kEmpty && target->side == mover->side)
        return "cell " + std::to_string(to) + " holds a piece of the moving side";
    return std::nullopt;
}

}  // namespace

Outcome recordPrefixFault(std::span<const CellValue> fields, const std::filesystem::path& journal)
{
    const int present = static_cast<int>(std::min<std::size_t>(fields.size(), kRecordFields));
    for (int half : {0, 4})
        if (auto fault = halfFault(fields.data() + half, std::clamp(present - half, 0, 4)))
            return Failure{Failure::Kind::Damaged, "check", journal, *fault};
    if (auto fault = moveFault(fields, present))
        return Failure{Failure::Kind::Damaged, "check", journal, *fault};
    return std::nullopt;
}

Outcome recordFault(const MoveRecord& record, const std::filesystem::path& journal)
{
    return recordPrefixFault(record, journal);
}

}  // namespace orvane

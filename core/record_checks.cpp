#include "core/record_checks.h"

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

// What is wrong with one half of a record (a cell and its three entries), or
// nothing.
std::optional<std::string> halfFault(const CellValue& cellField, const CellValue& imageField,
                                     const CellValue& colorField, const CellValue& codeField)
{
    const auto cell = writtenNumber(cellField);
    if (!cell || *cell < 0 || *cell >= kBoardCells)
        return quoted(cellField) + " is not a cell number of the board";
    const int n = static_cast<int>(*cell);

    const Picture* picture = pictureNamed(imageField.textOrEmpty());
    if (!imageField.isText() || !picture)
        return quoted(imageField) + " is not one of the game's pictures";

    const auto color = writtenNumber(colorField);
    if (!color || (*color != kColorB && *color != kColorR))
        return quoted(colorField) + " is not a square colour";
    if (*color != colorOf(n))
        return "cell " + std::to_string(n) + " has the square colour " +
               std::to_string(colorOf(n)) + ", not " + std::to_string(*color);
    if (picture->squareColor != colorOf(n))
        return quoted(imageField) + " is not a picture of cell " + std::to_string(n) + "'s colour";

    const auto code = writtenNumber(codeField);
    if (!code)
        return quoted(codeField) + " is not a piece code";
    if (*code != picture->pieceCode)
        return "the piece code " + std::to_string(*code) + " is not the code of " +
               quoted(imageField);
    return std::nullopt;
}

}  // namespace

Outcome recordFault(const MoveRecord& record, const std::filesystem::path& journal)
{
    for (int half : {0, 4})
        if (auto fault =
                halfFault(record[half], record[half + 1], record[half + 2], record[half + 3]))
            return Failure{Failure::Kind::Damaged, "check", journal, *fault};
    return std::nullopt;
}

}  // namespace orvane

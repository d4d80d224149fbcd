#include "core/record_checks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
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

// What a check found wrong in `journal`.
Failure damaged(const std::filesystem::path& journal, std::string reason)
{
    return Failure{Failure::Kind::Damaged, Failure::Action::Check, journal, std::move(reason)};
}

// Whether the first `present` fields (0 to 4) of one half of a record (a cell
// and its three entries) are right so far. Each check runs once the fields it
// reads are there, in the same order as for a whole half, so a half that a
// later field could still make right is not called wrong early.
Result<> checkHalf(const CellValue* fields, int present, const std::filesystem::path& journal)
{
    const auto wrong = [&](std::string reason) { return damaged(journal, std::move(reason)); };
    if (present < 1)
        return {};
    const CellValue& cellField = fields[0];
    const auto cell = writtenNumber(cellField);
    if (!cell || *cell < 0 || *cell >= kBoardCells)
        return wrong(quoted(cellField) + " is not a cell number of the board");
    const int n = static_cast<int>(*cell);
    if (present < 2)
        return {};

    const CellValue& imageField = fields[1];
    const Picture* picture = pictureNamed(imageField.textOrEmpty());
    if (!imageField.isText() || !picture)
        return wrong(quoted(imageField) + " is not one of the game's pictures");
    const auto pictureOfOtherColor = [&] {
        return wrong(quoted(imageField) + " is not a picture of cell " + std::to_string(n) +
                     "'s colour");
    };
    if (present < 3) {
        if (picture->squareColor != colorOf(n))
            return pictureOfOtherColor();
        return {};
    }

    const CellValue& colorField = fields[2];
    const auto color = writtenNumber(colorField);
    if (!color || (*color != kColorB && *color != kColorR))
        return wrong(quoted(colorField) + " is not a square colour");
    if (*color != colorOf(n))
        return wrong("cell " + std::to_string(n) + " has the square colour " +
                     std::to_string(colorOf(n)) + ", not " + std::to_string(*color));
    if (picture->squareColor != colorOf(n))
        return pictureOfOtherColor();
    if (present < 4)
        return {};

    const CellValue& codeField = fields[3];
    const auto code = writtenNumber(codeField);
    if (!code)
        return wrong(quoted(codeField) + " is not a piece code");
    if (*code != picture->pieceCode)
        return wrong("the piece code " + std::to_string(*code) + " is not the code of " +
                     quoted(imageField));
    return {};
}

// Whether the two halves together (each already right on its own), as far
// as `present` fields go, make a move the game makes: a drop moves a piece,
// onto another cell of its own square colour, that is empty or holds an
// opposing piece.
Result<> checkMove(std::span<const CellValue> fields, int present,
                   const std::filesystem::path& journal)
{
    const auto wrong = [&](std::string reason) { return damaged(journal, std::move(reason)); };
    if (present < 4)
        return {};
    const Picture* mover = pictureNamed(fields[1].textOrEmpty());
    if (mover->pieceCode == kEmpty)
        return wrong("cell " + std::to_string(fields[0].asNumber()) +
                     " holds no piece, and a move moves one");
    if (present < 5)
        return {};
    const std::int64_t from = fields[0].asNumber();
    const std::int64_t to = fields[4].asNumber();
    if (from == to)
        return wrong("a move from cell " + std::to_string(from) + " onto itself");
    if (colorOf(static_cast<int>(from)) != colorOf(static_cast<int>(to)))
        return wrong("cells " + std::to_string(from) + " and " + std::to_string(to) +
                     " are of different square colours, and a piece keeps to its colour");
    if (present < 6)
        return {};
    const Picture* target = pictureNamed(fields[5].textOrEmpty());
    if (target->pieceCode != kEmpty && target->side == mover->side)
        return wrong("cell " + std::to_string(to) + " holds a piece of the moving side");
    return {};
}

// Every check whose fields are all there.
Result<> checkRecordPrefix(std::span<const CellValue> fields, const std::filesystem::path& journal)
{
    const int present = static_cast<int>(std::min<std::size_t>(fields.size(), kRecordFields));
    for (int half : {0, 4}) {
        if (Result<> right =
                checkHalf(fields.data() + half, std::clamp(present - half, 0, 4), journal);
            !right)
            return right;
    }
    return checkMove(fields, present, journal);
}

}  // namespace

Result<> checkRecord(const MoveRecord& record, const std::filesystem::path& journal)
{
    return checkRecordPrefix(record, journal);
}

}  // namespace orvane

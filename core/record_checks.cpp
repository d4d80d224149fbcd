#include "core/record_checks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/game_state.h"
#include "core/pieces.h"
#include "journal/translatable.h"

namespace orvane {

namespace {

// A value as a message quotes it: a damaged line may be a few kilobytes long.
Reason quoted(const CellValue& value)
{
    if (value.isUnset())
        return because(ORVANE_TRANSLATABLE("Messages", "an empty line"));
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
Failure damaged(const std::filesystem::path& journal, Reason reason)
{
    return ourFailure(Failure::Kind::Damaged, Failure::Action::Check, journal, std::move(reason));
}

// Whether the first `present` fields (0 to 4) of one half of a record (a cell
// and its three entries) are right so far. Each check runs once the fields it
// reads are there, in the same order as for a whole half, so a half that a
// later field could still make right is not called wrong early.
Result<> checkHalf(const CellValue* fields, int present, const std::filesystem::path& journal)
{
    const auto wrong = [&](Reason reason) { return damaged(journal, std::move(reason)); };
    if (present < 1)
        return {};
    const CellValue& cellField = fields[0];
    const auto cell = writtenNumber(cellField);
    if (!cell || *cell < 0 || *cell >= kBoardCells)
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "%1 is not a cell number of the board"),
                    {quoted(cellField)}));
    const int n = static_cast<int>(*cell);
    if (present < 2)
        return {};

    const CellValue& imageField = fields[1];
    const Picture* picture = pictureNamed(imageField.textOrEmpty());
    if (!imageField.isText() || !picture)
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "%1 is not one of the game's pictures"),
                    {quoted(imageField)}));
    const auto pictureOfOtherColor = [&] {
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "%1 is not a picture of cell %2's colour"),
                    {quoted(imageField), std::to_string(n)}));
    };
    if (present < 3) {
        if (picture->squareColor != colorOf(n))
            return pictureOfOtherColor();
        return {};
    }

    const CellValue& colorField = fields[2];
    const auto color = writtenNumber(colorField);
    if (!color || (*color != kColorB && *color != kColorR))
        return wrong(because(ORVANE_TRANSLATABLE("Messages", "%1 is not a square colour"),
                             {quoted(colorField)}));
    if (*color != colorOf(n))
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "cell %1 has the square colour %2, not %3"),
                    {std::to_string(n), std::to_string(colorOf(n)), std::to_string(*color)}));
    if (picture->squareColor != colorOf(n))
        return pictureOfOtherColor();
    if (present < 4)
        return {};

    const CellValue& codeField = fields[3];
    const auto code = writtenNumber(codeField);
    if (!code)
        return wrong(because(ORVANE_TRANSLATABLE("Messages", "%1 is not a piece code"),
                             {quoted(codeField)}));
    if (*code != picture->pieceCode)
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "the piece code %1 is not the code of %2"),
                    {std::to_string(*code), quoted(imageField)}));
    return {};
}

// Whether the two halves together (each already right on its own), as far
// as `present` fields go, make a move the game makes: a drop moves a piece,
// onto another cell of its own square colour, that is empty or holds an
// opposing piece.
Result<> checkMove(std::span<const CellValue> fields, int present,
                   const std::filesystem::path& journal)
{
    const auto wrong = [&](Reason reason) { return damaged(journal, std::move(reason)); };
    if (present < 4)
        return {};
    const Picture* mover = pictureNamed(fields[1].textOrEmpty());
    if (mover->pieceCode == kEmpty)
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "cell %1 holds no piece, and a move moves one"),
                    {std::to_string(fields[0].asNumber())}));
    if (present < 5)
        return {};
    const std::int64_t from = fields[0].asNumber();
    const std::int64_t to = fields[4].asNumber();
    if (from == to)
        return wrong(because(ORVANE_TRANSLATABLE("Messages", "a move from cell %1 onto itself"),
                             {std::to_string(from)}));
    if (colorOf(static_cast<int>(from)) != colorOf(static_cast<int>(to)))
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages",
                                        "cells %1 and %2 are of different square colours, and a "
                                        "piece keeps to its colour"),
                    {std::to_string(from), std::to_string(to)}));
    if (present < 6)
        return {};
    const Picture* target = pictureNamed(fields[5].textOrEmpty());
    if (target->pieceCode != kEmpty && target->side == mover->side)
        return wrong(
            because(ORVANE_TRANSLATABLE("Messages", "cell %1 holds a piece of the moving side"),
                    {std::to_string(to)}));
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

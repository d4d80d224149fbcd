#include "core/journal_format.h"

#include <string>

#include "core/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

fs::path lockFileOf(const fs::path& journal)
{
    fs::path lock = journal;
    lock += ".lock";
    return lock;
}

fs::path journalOfLock(const fs::path& lock)
{
    fs::path journal = lock;
    journal.replace_extension();
    return journal;
}

std::size_t longestJournalNameLength()
{
    return std::string(kJournalFileName).size() + std::string(kNewJournalInfix).size() +
           kNewJournalDigits;
}

std::string encodeJournalValue(const CellValue& value)
{
    if (value.isNumber())
        return signedText(value.asNumber()) + " ";
    if (value.isText())
        return value.asText();
    return {};
}

CellValue decodeJournalValue(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(' ');
    std::string text(line.substr(first, last - first + 1));
    std::int64_t number = 0;
    if (parseWholeNumber(text, number))
        return CellValue::fromNumber(number);
    return CellValue::fromText(std::move(text));
}

std::string encodeRecord(const MoveRecord& record)
{
    std::string text;
    for (const CellValue& value : record) {
        text += encodeJournalValue(value);
        text += kCrLf;
    }
    return text;
}

MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to)
{
    const int f = cellIndexOf(from);
    const int t = cellIndexOf(to);
    return {first, table.imageName[f], table.squareColor[f], table.pieceCode[f],
            to,    table.imageName[t], table.squareColor[t], table.pieceCode[t]};
}

Result<> journalPlace(const GameState& state)
{
    if (!state.journalPath.empty())
        return {};
    if (state.noJournalReason.empty())
        return ourFailure(
            Failure::Kind::NoPlace, Failure::Action::Choose, {},
            because(ORVANE_TRANSLATABLE("Messages", "no folder was chosen for the journal")));
    if (state.noJournalWords.english == state.noJournalReason)
        return ourFailure(Failure::Kind::NoPlace, Failure::Action::Choose, {},
                          state.noJournalWords);
    return Failure{Failure::Kind::NoPlace, Failure::Action::Choose, {}, state.noJournalReason};
}

}  // namespace orvane

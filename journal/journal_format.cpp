#include "journal/journal_format.h"

#include <algorithm>
#include <string>

#include "journal/translatable.h"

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

std::string lowerHex(std::uint64_t value, int digits)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xf];
    return text;
}

bool isLowerHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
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

Result<> journalPlace(const JournalState& journal)
{
    if (!journal.path.empty())
        return {};
    if (journal.noPlaceReason.empty())
        return ourFailure(
            Failure::Kind::NoPlace, Failure::Action::Choose, {},
            because(ORVANE_TRANSLATABLE("Messages", "no folder was chosen for the journal")));
    if (journal.noPlaceWords.english == journal.noPlaceReason)
        return ourFailure(Failure::Kind::NoPlace, Failure::Action::Choose, {},
                          journal.noPlaceWords);
    return Failure{Failure::Kind::NoPlace, Failure::Action::Choose, {}, journal.noPlaceReason};
}

}  // namespace orvane

#include "journal/cell_value.h"

#include <charconv>
#include <limits>

namespace orvane {

std::int64_t CellValue::numberOrZero() const
{
    if (isNumber())
        return asNumber();
    std::int64_t n = 0;
    if (isText() && parseWholeNumber(asText(), n))
        return n;
    return 0;
}

std::string CellValue::textOrEmpty() const
{
    if (isText())
        return asText();
    if (isNumber())
        return std::to_string(asNumber());
    return {};
}

int cellIndexOf(const CellValue& value)
{
    const std::int64_t n = value.numberOrZero();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return -1;  // no cell; callers check the range
    return static_cast<int>(n);
}

std::string signedText(std::int64_t n)
{
    // The sign goes first and the digits are appended: g++ 12 warns
    // (-Wrestrict, wrongly) about a string built as "-" + digits.
    std::string text(1, n < 0 ? '-' : ' ');
    // Written from the unsigned magnitude so the smallest int64 has no overflow.
    const auto magnitude =
        n < 0 ? static_cast<std::uint64_t>(-(n + 1)) + 1u : static_cast<std::uint64_t>(n);
    text += std::to_string(magnitude);
    return text;
}

bool parseWholeNumber(const std::string& text, std::int64_t& out)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return false;
    }
    if (first == last)
        return false;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return false;
    out = value;
    return true;
}

}  // namespace orvane

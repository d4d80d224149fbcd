#include "board/cell_value.h"

#include <charconv>
#include <limits>

namespace orvane {

std::int64_t CellValue::NumberOrZero() const
{
    if (IsNumber())
        return AsNumber();
    std::int64_t n = 0;
    if (IsText() && ParseWholeNumber(AsText(), n))
        return n;
    return 0;
}

std::string CellValue::TextOrEmpty() const
{
    if (IsText())
        return AsText();
    if (IsNumber())
        return std::to_string(AsNumber());
    return {};
}

int CellIndexOf(const CellValue& value)
{
    const std::int64_t n = value.NumberOrZero();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return -1;  // no cell; callers check the range
    return static_cast<int>(n);
}

std::string SignedText(std::int64_t n)
{
    if (n < 0) {
        // Written from the unsigned magnitude so the smallest int64 has no overflow.
        const auto magnitude = static_cast<std::uint64_t>(-(n + 1)) + 1u;
        return "-" + std::to_string(magnitude);
    }
    return " " + std::to_string(n);
}

bool ParseWholeNumber(const std::string& text, std::int64_t& out)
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

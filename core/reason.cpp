#include "core/reason.h"

namespace orvane {

std::string fill(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

Reason because(const char* pattern, std::vector<Reason> values)
{
    std::vector<std::string> english;
    english.reserve(values.size());
    for (const Reason& value : values)
        english.push_back(value.english);
    Reason reason(fill(pattern, english));
    reason.pattern = pattern;
    reason.values = std::move(values);
    return reason;
}

}  // namespace orvane

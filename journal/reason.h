#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// `pattern` with %1..%9 replaced by `values`, in one pass: a value that itself
// holds "%1" is left as it is.
inline std::string fill(const std::string& pattern, const std::vector<std::string>& values)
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

// Header only: the platform layer makes failures too.
// A reason as the game's own code writes it: an English pattern, marked
// ORVANE_TRANSLATABLE("Messages", …) like the sentences it stands in, and
// what fills its %1, %2… Each value is in turn the system's words (no
// pattern: they stay as the system gave them), a number or a name, or a
// reason of ours. The windows word it with the message (core/messages.h);
// `english` is the same text filled in English, for the tests and the logs.
struct Reason {
    Reason() = default;
    // The system's words, a number or a name: shown as they are.
    Reason(std::string text) : english(std::move(text)) {}

    const char* pattern = nullptr;
    std::vector<Reason> values;
    std::string english;
};

// One of our reasons: `pattern` filled with `values`.
inline Reason because(const char* pattern, std::vector<Reason> values = {})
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

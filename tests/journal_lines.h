#pragma once

#include <string>
#include <vector>

namespace orvane::test {

// Lines as the journal writes them: each one ends in CR LF.
inline std::string crLfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace orvane::test

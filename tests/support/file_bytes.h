#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// A whole file's bytes; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a file whole, replacing what it held; false when it could not.
inline bool writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

// Lines as the journal writes them: each one ends in CR LF.
inline std::string crLfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The lines of a journal, their CR LF left out; fails the test when a line
// does not end in CR LF.
inline std::vector<std::string> splitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "journal ends in a line without CR LF: " << bytes.substr(start);
            break;
        }
        if (const std::size_t lf = bytes.find('\n', start); lf < end) {
            ADD_FAILURE() << "journal line " << lines.size() + 1 << " ends in LF alone";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The lines of the journal file at `path`.
inline std::vector<std::string> journalLinesOf(const std::filesystem::path& path)
{
    return splitCrLf(readBytes(path));
}

// A non-negative number as the journal writes it: sign space, digits, space.
inline std::string journalNumber(int n)
{
    return " " + std::to_string(n) + " ";
}

}  // namespace orvane::test

#include "board/image_files.h"

#include <algorithm>
#include <cctype>

#include "board/square_table.h"

namespace orvane {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
}  // namespace

std::optional<std::string> ImageFileFor(std::string_view storedName)
{
    for (std::string_view file : kImageFiles)
        if (SameIgnoringCase(file, storedName))
            return std::string(file);
    return std::nullopt;
}

std::string EmptySquareImage(int color)
{
    return color == kColorR ? "board2.bmp" : "board3.bmp";
}

std::string PieceImage(int code)
{
    static constexpr std::string_view kNames[] = {
        "",           "YellowB.bmp", "WhiteB.bmp",   "YellowBK.bmp", "WhiteBk.bmp",
        "YellowR.bmp", "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp",
    };
    if (code < 1 || code > 8)
        return {};
    return std::string(kNames[code]);
}

}  // namespace orvane

#include "core/pieces.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/game_state.h"

namespace orvane {

namespace {
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<std::string> imageFileFor(std::string_view storedName)
{
    for (std::string_view file : kPictureFiles)
        if (sameIgnoringCase(file, storedName))
            return std::string(file);
    return std::nullopt;
}

std::string emptySquareImage(int color)
{
    return color == kColorR ? "board2.bmp" : "board3.bmp";
}

std::string pieceImage(int code)
{
    static constexpr std::string_view kNames[] = {
        "",           "YellowB.bmp",  "WhiteB.bmp",  "YellowBK.bmp", "WhiteBk.bmp", "YellowR.bmp",
        "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp",
    };
    if (code < 1 || code > 8)
        return {};
    return std::string(kNames[code]);
}

std::string pieceDescription(std::string_view imageName)
{
    static constexpr std::pair<std::string_view, std::string_view> kDescriptions[] = {
        {"board3.bmp", "empty"},         {"board2.bmp", "empty"},
        {"YellowB.bmp", "Yellow man"},   {"WhiteB.bmp", "White man"},
        {"YellowBK.bmp", "Yellow king"}, {"WhiteBk.bmp", "White king"},
        {"YellowR.bmp", "Yellow man"},   {"WhiteR.bmp", "White man"},
        {"YellowRK.bmp", "Yellow king"}, {"WhiteRK.bmp", "White king"},
    };
    const auto file = imageFileFor(imageName);
    if (!file)
        return {};
    for (const auto& [name, description] : kDescriptions)
        if (name == *file)
            return std::string(description);
    return {};
}

}  // namespace orvane

#include "core/pieces.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvane {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const Picture* pictureNamed(std::string_view name)
{
    for (const Picture& picture : kPictures)
        if (sameIgnoringCase(picture.file, name))
            return &picture;
    return nullptr;
}

const Picture& emptySquarePicture(int color)
{
    return color == kColorR ? kPictures[1] : kPictures[0];
}

const Picture* pictureOfPiece(int code)
{
    if (code == kEmpty)
        return nullptr;
    for (const Picture& picture : kPictures)
        if (picture.pieceCode == code)
            return &picture;
    return nullptr;
}

std::optional<std::string> imageFileFor(std::string_view storedName)
{
    if (const Picture* picture = pictureNamed(storedName))
        return std::string(picture->file);
    return std::nullopt;
}

std::string scaledPictureFile(std::string_view file, int percent)
{
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return std::string(file.substr(0, dot)) + '-' + std::to_string(percent) +
           std::string(file.substr(dot));
}

std::string emptySquareImage(int color)
{
    return std::string(emptySquarePicture(color).file);
}

std::string pieceImage(int code)
{
    const Picture* picture = pictureOfPiece(code);
    return picture ? std::string(picture->file) : std::string();
}

std::string pieceDescription(std::string_view imageName)
{
    const Picture* picture = pictureNamed(imageName);
    return picture ? std::string(picture->spoken) : std::string();
}

}  // namespace orvane

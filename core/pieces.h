#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The ten bitmap files the cells show, under the names they have on disk.
inline constexpr std::string_view kPictureFiles[] = {
    "board3.bmp",  "board2.bmp",  "YellowB.bmp", "WhiteB.bmp",   "YellowBK.bmp",
    "WhiteBk.bmp", "YellowR.bmp", "WhiteR.bmp",  "YellowRK.bmp", "WhiteRK.bmp",
};

// The file name on disk for a name as the game stores it ("WhiteRk.bmp" gives
// "WhiteRK.bmp"), or nothing when the name is not one of the ten images. This
// is the only way a stored name reaches the file system.
std::optional<std::string> imageFileFor(std::string_view storedName);

// The image of an empty square of the given colour code (5 or 10).
std::string emptySquareImage(int color);
// The image of a piece code 1..8, written as the move rules store it.
std::string pieceImage(int code);

// What a cell showing the image `imageName` holds, in words a screen reader
// can say: "Yellow man", "White king", "empty". Letter case does not matter;
// a name that is not one of the ten images gives an empty text.
std::string pieceDescription(std::string_view imageName);

}  // namespace orvane

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "journal/translatable.h"

namespace orvane {

enum class Side { None, Yellow, White };

// One of the ten pictures a board cell can show: an empty square of either
// colour, or a man or king of either side on it.
struct Picture {
    std::string_view file;  // the name on disk, as a move writes it
    // The name crowning stores. It differs from the file name for the White
    // king on an R square only ("WhiteRk.bmp"); journals hold it as it is.
    std::string_view crownedName;
    int squareColor;  // kColorB or kColorR
    int pieceCode;    // kEmpty for an empty square
    Side side;
    bool king;
    std::string_view spoken;  // what a screen reader says for a cell showing it
};

// What a screen reader says is translated where the cell is named.
inline constexpr Picture kPictures[] = {
    {"board3.bmp", "board3.bmp", kColorB, kEmpty, Side::None, false,
     ORVANE_TRANSLATABLE("SpokenNames", "empty")},
    {"board2.bmp", "board2.bmp", kColorR, kEmpty, Side::None, false,
     ORVANE_TRANSLATABLE("SpokenNames", "empty")},
    {"YellowB.bmp", "YellowB.bmp", kColorB, kYellowManB, Side::Yellow, false,
     ORVANE_TRANSLATABLE("SpokenNames", "Yellow man")},
    {"WhiteB.bmp", "WhiteB.bmp", kColorB, kWhiteManB, Side::White, false,
     ORVANE_TRANSLATABLE("SpokenNames", "White man")},
    {"YellowBK.bmp", "YellowBK.bmp", kColorB, kYellowKingB, Side::Yellow, true,
     ORVANE_TRANSLATABLE("SpokenNames", "Yellow king")},
    {"WhiteBk.bmp", "WhiteBk.bmp", kColorB, kWhiteKingB, Side::White, true,
     ORVANE_TRANSLATABLE("SpokenNames", "White king")},
    {"YellowR.bmp", "YellowR.bmp", kColorR, kYellowManR, Side::Yellow, false,
     ORVANE_TRANSLATABLE("SpokenNames", "Yellow man")},
    {"WhiteR.bmp", "WhiteR.bmp", kColorR, kWhiteManR, Side::White, false,
     ORVANE_TRANSLATABLE("SpokenNames", "White man")},
    {"YellowRK.bmp", "YellowRK.bmp", kColorR, kYellowKingR, Side::Yellow, true,
     ORVANE_TRANSLATABLE("SpokenNames", "Yellow king")},
    {"WhiteRK.bmp", "WhiteRk.bmp", kColorR, kWhiteKingR, Side::White, true,
     ORVANE_TRANSLATABLE("SpokenNames", "White king")},
};

// The scales, in per cent, that desktops set and the pictures are also drawn
// for: beside each of the ten lies its drawing for each scale, its name the
// file's with the scale before the extension ("YellowB-150.bmp", 48 pixels
// square). At any other scale the 32-pixel picture is enlarged.
inline constexpr int kPictureScales[] = {125, 150, 200};

// The name of the drawing of a picture file for a scale in per cent.
std::string scaledPictureFile(std::string_view file, int percent);

// The picture a name stands for, in any letter case, or null when the name is
// not one of the ten. This is the only way a stored name reaches a file.
const Picture* pictureNamed(std::string_view name);
// The picture of an empty square of colour 5 or 10, or of piece code 1..8;
// null for any other code.
const Picture& emptySquarePicture(int color);
const Picture* pictureOfPiece(int code);

// The same, as names: the file on disk for a stored name ("WhiteRk.bmp" gives
// "WhiteRK.bmp"), the image of an empty square, the image a move writes for a
// piece code, and what a screen reader says for a cell showing a name.
std::optional<std::string> imageFileFor(std::string_view storedName);
std::string emptySquareImage(int color);
std::string pieceImage(int code);
std::string pieceDescription(std::string_view imageName);

}  // namespace orvane

#pragma once

#include <QByteArray>

namespace orvane {

// No board picture comes near this: the cells are 33 pixels square.
inline constexpr int kLargestPictureSide = 256;

// True when the bytes hold a whole bitmap of a size a board picture can have:
// the header's dimensions are within kLargestPictureSide, and the file holds
// every byte the header declares (its size field, and the pixel data its
// width, height and depth call for). The decoder would otherwise make up the
// missing rows, or allocate for dimensions the file does not back.
bool isWholeBoardBitmap(const QByteArray& bytes);

}  // namespace orvane

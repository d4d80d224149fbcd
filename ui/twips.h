#pragma once

#include <QRect>

namespace orvane {

// Layout values are kept in twips, as the forms were designed; 15 twips make a
// device-independent pixel. Both edges are rounded, so cells that touch or
// overlap by one pitch keep doing so.
inline int twipsToPixels(int twips)
{
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x1 = twipsToPixels(left);
    const int y1 = twipsToPixels(top);
    return QRect(x1, y1, twipsToPixels(left + width) - x1, twipsToPixels(top + height) - y1);
}

}  // namespace orvane

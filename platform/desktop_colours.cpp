#include "platform/desktop_colours.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {

#ifdef _WIN32

std::optional<RgbColour> workAreaColour()
{
    // A COLORREF holds 0x00BBGGRR.
    const COLORREF colour = GetSysColor(COLOR_APPWORKSPACE);
    return RgbColour{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

#else

std::optional<RgbColour> workAreaColour()
{
    return std::nullopt;
}

#endif

}  // namespace orvane

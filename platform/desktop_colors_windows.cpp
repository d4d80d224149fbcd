#include <windows.h>

#include "platform/desktop_colors.h"

namespace orvane {

std::optional<RgbColor> workAreaColor()
{
    // A COLORREF holds 0x00BBGGRR.
    const COLORREF color = GetSysColor(COLOR_APPWORKSPACE);
    return RgbColor{GetRValue(color), GetGValue(color), GetBValue(color)};
}

}  // namespace orvane

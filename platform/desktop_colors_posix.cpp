#include "platform/desktop_colors.h"

namespace orvane {

std::optional<RgbColor> workAreaColor()
{
    return std::nullopt;
}

}  // namespace orvane

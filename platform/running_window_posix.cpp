#include "platform/running_window.h"

namespace orvane {

bool askWindowToComeForward(std::int64_t, std::uint64_t, int)
{
    return false;
}

std::optional<std::intptr_t> comeForwardAnswer(const void*, std::uint64_t)
{
    return std::nullopt;
}

}  // namespace orvane

#include "platform/desktop_session.h"

namespace orvane {

Result<PlayerStart> startAsPlayer()
{
    return PlayerStart::PlayHere;
}

void letComeForward(std::int64_t) {}

}  // namespace orvane

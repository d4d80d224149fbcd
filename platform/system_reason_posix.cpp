#include <system_error>

#include "platform/system_reason.h"

namespace orvane {

std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

}  // namespace orvane

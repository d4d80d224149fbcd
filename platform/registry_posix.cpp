#include "platform/registry.h"

namespace orvane {

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<MemoryRegistry>();
}

}  // namespace orvane

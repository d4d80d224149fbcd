#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/program_starter.h"
#include "platform/registry.h"

namespace orvane {

// The message shown whenever the System Information tool cannot be started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// Reads the value valueName of the key keyName under keyRoot into keyValue and
// returns whether it was read. A string value gives its text, a 32-bit number
// its decimal text; any other type leaves keyValue as it was. A value that fills
// the whole 1024-byte buffer without a terminating zero throws
// std::runtime_error; a longer one counts as not found. On failure keyValue is
// emptied.
bool getKeyValue(Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& valueName, std::string& keyValue);

// Starts the System Information tool found through the registry, or shows the
// unavailable message exactly once.
void startSysInfo(Registry& registry, ProgramStarter& starter,
                  const std::function<void(const std::string&)>& showMessage);

}  // namespace orvane

#pragma once

#include <cstdint>
#include <string>

#include "journal/failure.h"
#include "platform/program_starter.h"
#include "platform/registry.h"

namespace orvane {

// The message shown whenever the System Information tool cannot be started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// The value valueName of the key keyName under keyRoot: a string value's
// text, a 32-bit number's decimal text, an empty text for any other type.
// Missing when the key or the value cannot be read, a value longer than the
// 1024-byte buffer included; Damaged when the value fills the whole buffer
// without a terminating zero. The failure's file is the key and value's name.
Result<std::string> getKeyValue(Registry& registry, std::uint32_t keyRoot,
                                const std::string& keyName, const std::string& valueName);

// Starts the System Information tool found through the registry: its PATH
// value, or where it is missing, MSINFO32.EXE in the folder the MSINFO value
// of its location key names. Every way of not starting it is a failure, on
// which the about box shows kSysInfoUnavailable, once.
Result<> startSysInfo(Registry& registry, ProgramStarter& starter);

}  // namespace orvane

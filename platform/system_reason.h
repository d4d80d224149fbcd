#pragma once

#include <string>

namespace orvane {

#ifdef _WIN32
// The system's own words for a Windows error code (GetLastError), in English,
// without the full stop and line end FormatMessage adds; "system error N"
// where the system has none.
std::string systemReason(unsigned long error);
#endif

}  // namespace orvane

#pragma once

#include <string>

namespace orvane {

// The system's own words for an error code, the one way the platform layer
// words them: errno on POSIX systems; a Windows error code (GetLastError, or
// an HRESULT) in English on Windows, without the full stop and line end the
// system adds, or "system error N" where the system has no words for it.
#ifdef _WIN32
std::string systemReason(unsigned long error);
#else
std::string systemReason(int error);
#endif

}  // namespace orvane

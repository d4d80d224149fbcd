#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/failure.h"

namespace orvane {

// A web address handed to the desktop's handler for it, which may still be
// at work: a browser can take seconds to start, or find that it cannot.
class LinkOpening {
public:
    virtual ~LinkOpening() = default;

    // Nothing while the handler is still at work; then its verdict: done when
    // it opened the address, else why not. A handler that runs on (a
    // browser that became the handler's own process) simply never answers;
    // dropping the opening then forgets it without waiting.
    virtual std::optional<Result<>> verdict() = 0;
};

// Opens web addresses with the desktop's own handler: the shell on Windows,
// xdg-open elsewhere. The address is handed over as one argument, never read
// by a shell.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // The handler at work, or why it could not be started. A failure's file
    // is the address.
    virtual Result<std::unique_ptr<LinkOpening>> open(const std::string& address) = 0;
};

std::unique_ptr<LinkOpener> systemLinkOpener();

}  // namespace orvane

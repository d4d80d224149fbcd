#pragma once

#ifndef _WIN32
#include <sys/types.h>

namespace orvane {

// A child process that runs on by itself (the tool the about box started):
// its exit is collected whenever it comes, on a thread of its own, so it
// leaves no zombie behind and nobody waits for it.
void reapWhenItEnds(pid_t child);

}  // namespace orvane
#endif

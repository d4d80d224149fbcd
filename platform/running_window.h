#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// On Windows a second start reaches the running game through its window: a
// message registered for the game, sent only to the windows of the process
// that holds the journal's lock, carries the journal's key; the copy that
// plays with that journal answers it and comes forward. Windows's alone: other
// systems carry the request on their session bus (ui/running_copy_dbus.cpp).

// Sends the request to the top-level windows of `process`, after letting it
// take the foreground; waits `patienceMs` at most in all, whatever they do.
// True once one of them answered for `journalKey`.
bool askWindowToComeForward(std::int64_t process, std::uint64_t journalKey, int patienceMs);

// For the running copy: where `systemMessage` (the message as the system
// hands it to a window) is a second start's request for `journalKey`, the
// answer its window gives.
std::optional<std::intptr_t> comeForwardAnswer(const void* systemMessage, std::uint64_t journalKey);

}  // namespace orvane

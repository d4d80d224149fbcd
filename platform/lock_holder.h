#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The lock file names the process that holds the lock, for a second copy's
// message only: the holder writes "<process id>\n" into it after taking the
// lock (never synced; a failure there changes nothing), and a copy refused
// the lock reads at most kLockHolderBytes from its start.

constexpr std::size_t kLockHolderBytes = 32;

// What the holder writes.
std::string lockHolderLine(std::int64_t process);

// The process named by the start of a lock file: a plain decimal number
// (digits, then nothing but white space) from 1 to 2^31 - 1. Anything else,
// an empty file included, names no one. Anyone may have written the file.
std::optional<std::int64_t> lockHolderIn(std::string_view start);

}  // namespace orvane

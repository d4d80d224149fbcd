#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The lock file names the process that holds the lock, for a second copy's
// message: its first kLockHolderBytes are that process's id, padded with
// spaces and ended with an LF (written after the lock is taken, never synced;
// a failure there changes nothing), and a copy refused the lock reads at most
// those bytes. What follows them is the holder's notes (FileLock::readNotes).

constexpr std::size_t kLockHolderBytes = 32;

// The process id padded to kLockHolderBytes, as the lock file begins.
std::string lockHolderField(std::int64_t process);

// The process named by the start of a lock file: a plain decimal number
// (digits, then nothing but white space up to the first LF or the end) from 1
// to 2^31 - 1; what follows the first LF is not looked at. Anything else, an
// empty file included, names no one. Anyone may have written the file.
std::optional<std::int64_t> lockHolderIn(std::string_view start);

}  // namespace orvane

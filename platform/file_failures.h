#pragma once

// What the two halves of the file layer share: the failure a system error
// makes, the listing and the making of folders, and the rounds of taking a
// lock.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/file_system.h"

namespace orvane {

// The failure of `action` on `file` for a system error that the half has
// classified as `kind` and the system worded as `reason`. A missing file
// whose folder is missing too says so; a NotAFile error is a folder in a
// file's place (the one the system reports as such).
Failure systemFailure(Failure::Action action, const std::filesystem::path& file, Failure::Kind kind,
                      std::string reason);

// A lock file's notes written through a lock that could open the file for
// reading only (one made read-only, taken all the same).
Failure lockOpenedForReadingOnly(const std::filesystem::path& lockFile);

// The names of the entries of a folder; a missing folder is Missing.
Result<std::vector<std::filesystem::path>> listFolder(const std::filesystem::path& folder);

// Makes a folder and the folders missing on its way; the system's words on
// failure.
Result<> makeFolders(const std::filesystem::path& folder);

// One round of taking a lock: the lock, why not, or nothing when the file
// changed under the round (made, removed, or replaced by a link since it was
// looked at) and another round must look again.
using LockRound = std::optional<Result<std::unique_ptr<FileLock>>>;

// Takes a lock in rounds: another copy may make or remove the file between
// two steps of one round; a few rounds settle it.
Result<std::unique_ptr<FileLock>> lockInRounds(const std::filesystem::path& path,
                                               const std::function<LockRound()>& round);

}  // namespace orvane

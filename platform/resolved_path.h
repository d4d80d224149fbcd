#pragma once

#include <filesystem>

#include "journal/failure.h"

namespace orvane {

// The file the system opens for `path`: absolute, every link on the way
// followed as the system follows it, a last link to where nothing is yet
// included (then the place it names). Both halves of the file layer answer
// FileSystem::resolve with it.
Result<std::filesystem::path> resolvedPath(const std::filesystem::path& path);

}  // namespace orvane

#pragma once

#include <cstdint>

namespace orvane {

// On Windows a file may carry a reparse point, marked with a tag. A link (a
// symbolic link, or a junction, the mount point tag) names another file, and
// the lock's start replaces one in the lock file's place rather than follow
// it. Every other tag (a cloud file not yet downloaded, a deduplicated file,
// an execution alias, a Linux subsystem link Windows does not follow) is the
// file it is, and is locked as such. Here, not in the Windows half, so both
// systems test the decision.
inline constexpr std::uint32_t kReparseTagSymlink = 0xA000000C;     // IO_REPARSE_TAG_SYMLINK
inline constexpr std::uint32_t kReparseTagMountPoint = 0xA0000003;  // IO_REPARSE_TAG_MOUNT_POINT

constexpr bool isLinkReparseTag(std::uint32_t tag)
{
    return tag == kReparseTagSymlink || tag == kReparseTagMountPoint;
}

}  // namespace orvane

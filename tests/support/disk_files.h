#pragma once

#include <memory>

#include "journal/file_system.h"
#include "platform/system_files.h"

namespace orvane::test {

// The operating system's files, as the program uses them.
inline FileSystem& diskFiles()
{
    static const std::unique_ptr<FileSystem> files = systemFiles();
    return *files;
}

}  // namespace orvane::test

#pragma once

#include <filesystem>
#include <memory>

#include "core/file_system.h"

namespace orvane {

// The operating system's files, as the game's core asks for them: every file
// the game opens goes through here. Opens never wait and are close-on-exec
// (a program the game starts inherits none of its files); what was opened is
// looked at through the open file itself; writes are written whole; a sync
// reaches the disk; the lock is the system's own, so it ends with the process
// however the process ends (flock on POSIX, LockFileEx on Windows).
std::unique_ptr<FileSystem> systemFiles();

// The folder that holds the running program, from the program file's own
// path as the system knows it (/proc/self/exe, GetModuleFileNameW): absolute,
// never the current folder. Empty when the system does not say.
std::filesystem::path programFolder();

// The user's own folder for the game's data: $XDG_DATA_HOME/Orvane, or
// ~/.local/share/Orvane (a relative XDG_DATA_HOME is ignored, as the XDG
// rules say); %APPDATA%\Orvane on Windows. Empty when there is none.
std::filesystem::path userDataFolder();

}  // namespace orvane

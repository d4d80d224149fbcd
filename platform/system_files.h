#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "journal/file_system.h"

namespace orvane {

// The operating system's files, as the journal and the game ask for them: every file
// the game opens goes through here. Opens never wait and are close-on-exec
// (a program the game starts inherits none of its files); what was opened is
// looked at through the open file itself; writes are written whole; a sync
// reaches the disk; the lock is the system's own, so it ends with the process
// however the process ends (flock on POSIX, LockFileEx on Windows).
std::unique_ptr<FileSystem> systemFiles();

// The folder that holds the running program, absolute, from the program
// file's own path as the system knows it (/proc/self/exe,
// GetModuleFileNameW). Where the system does not say (no /proc in a sandbox,
// a program path longer than the system's longest), from `command`, the
// command the program was started with (argv[0]; may be null), as
// programFolderOfCommand finds it; found once at start, before the current
// folder can change. Never the current folder by accident: when nothing
// tells, a failure says why.
Result<std::filesystem::path> programFolder(const char* command);

#ifdef _WIN32
// The running program's own file, absolute (GetModuleFileNameW).
Result<std::filesystem::path> programFile();
#else
// The folder of the program file a command names, as a shell finds it: a
// command with a "/" is taken against `currentFolder`; one without is looked
// for in each absolute folder of `searchPath` (PATH, folders separated by
// ":"), the first executable file of that name. A relative folder in PATH is
// skipped: it would be the current folder by accident. Links are followed to
// the program file itself. A failure says why when there is none.
Result<std::filesystem::path> programFolderOfCommand(std::string_view command,
                                                     std::string_view searchPath,
                                                     const std::filesystem::path& currentFolder);
#endif

// The user's own folder for the game's data: $XDG_DATA_HOME/Orvane, or
// ~/.local/share/Orvane (a relative XDG_DATA_HOME is ignored, as the XDG
// rules say); %APPDATA%\Orvane on Windows. Empty when there is none.
std::filesystem::path userDataFolder();

// Whether a program folder lies where the system's packages keep their files
// and no program keeps its state: under /usr, which the file system's
// hierarchy makes shareable and read-only, so its package owns all that is
// there. The journal of a program installed there goes to the user's data
// folder, root's too. Never on Windows, where a folder that can be written
// may hold it.
bool isSystemSoftwareFolder(const std::filesystem::path& folder);

}  // namespace orvane

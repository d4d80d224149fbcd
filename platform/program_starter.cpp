#include "platform/program_starter.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;
#endif

#include <string>

namespace orvane {

namespace {

#ifdef _WIN32

class WindowsProgramStarter final : public ProgramStarter {
public:
    Outcome start(const std::string& programPath) override
    {
        // The module is named by lpApplicationName, so nothing searches the
        // path or splits it; the command line only repeats it as the
        // program's own name, quoted because it may hold spaces.
        std::string commandLine = "\"" + programPath + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(programPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process)) {
            return Failure{Failure::Kind::Other, "start", programPath,
                           "system error " + std::to_string(GetLastError())};
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return std::nullopt;
    }

    bool fileExists(const std::string& path) override
    {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};

#else

class PosixProgramStarter final : public ProgramStarter {
public:
    Outcome start(const std::string& programPath) override
    {
        // posix_spawn may report a failed exec only through the child's exit
        // status, so a program that cannot run is refused before spawning.
        struct stat status {};
        if (stat(programPath.c_str(), &status) != 0)
            return Failure{errno == ENOENT ? Failure::Kind::Missing : Failure::Kind::Other, "start",
                           programPath, std::strerror(errno)};
        if (!S_ISREG(status.st_mode))
            return Failure{Failure::Kind::NotAFile, "start", programPath,
                           "it is not a regular file"};
        if (access(programPath.c_str(), X_OK) != 0)
            return Failure{Failure::Kind::Other, "start", programPath, std::strerror(errno)};
        std::string programName = programPath;
        char* const arguments[] = {programName.data(), nullptr};
        pid_t child = 0;
        if (const int error =
                posix_spawn(&child, programPath.c_str(), nullptr, nullptr, arguments, environ))
            return Failure{Failure::Kind::Other, "start", programPath, std::strerror(error)};
        // The program runs on its own; collect its exit so it leaves no zombie.
        std::thread([child] {
            int exitStatus = 0;
            while (waitpid(child, &exitStatus, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return std::nullopt;
    }

    bool fileExists(const std::string& path) override
    {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
};

#endif

}  // namespace

std::unique_ptr<ProgramStarter> systemProgramStarter()
{
#ifdef _WIN32
    return std::make_unique<WindowsProgramStarter>();
#else
    return std::make_unique<PosixProgramStarter>();
#endif
}

}  // namespace orvane

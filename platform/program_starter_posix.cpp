#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/child_reaper.h"
#include "platform/program_starter.h"
#include "platform/system_reason.h"

extern char** environ;

namespace orvane {

namespace {

class PosixProgramStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        if (!std::filesystem::path(programPath).is_absolute())
            return relativePathRefused(programPath);
        // posix_spawn may report a failed exec only through the child's exit
        // status, so a program that cannot run is refused before spawning.
        struct stat status {};
        if (stat(programPath.c_str(), &status) != 0)
            return Failure{errno == ENOENT ? Failure::Kind::Missing : Failure::Kind::Other,
                           Failure::Action::Start, programPath, systemReason(errno)};
        if (!S_ISREG(status.st_mode))
            return Failure{Failure::Kind::NotAFile, Failure::Action::Start, programPath,
                           "it is not a regular file"};
        if (access(programPath.c_str(), X_OK) != 0)
            return Failure{Failure::Kind::Other, Failure::Action::Start, programPath,
                           systemReason(errno)};
        std::string programName = programPath;
        char* const arguments[] = {programName.data(), nullptr};
        pid_t child = 0;
        if (const int error =
                posix_spawn(&child, programPath.c_str(), nullptr, nullptr, arguments, environ))
            return Failure{Failure::Kind::Other, Failure::Action::Start, programPath,
                           systemReason(error)};
        reapWhenItEnds(child);  // the program runs on its own
        return {};
    }

    bool fileExists(const std::string& path) override
    {
        struct stat status {};
        return std::filesystem::path(path).is_absolute() && stat(path.c_str(), &status) == 0 &&
               S_ISREG(status.st_mode);
    }
};

}  // namespace

std::unique_ptr<ProgramStarter> systemProgramStarter()
{
    return std::make_unique<PosixProgramStarter>();
}

}  // namespace orvane

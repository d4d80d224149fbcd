#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/program_starter.h"
#include "platform/system_reason.h"

namespace orvane {

namespace {

class WindowsProgramStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        // CreateProcess would complete a partial name with the current drive
        // and folder.
        if (!std::filesystem::path(programPath).is_absolute())
            return Failure{
                Failure::Kind::Other, Failure::Action::Start, programPath,
                "the path is relative, and the game starts nothing from the current folder"};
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
            return Failure{Failure::Kind::Other, Failure::Action::Start, programPath,
                           systemReason(GetLastError())};
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return {};
    }

    bool fileExists(const std::string& path) override
    {
        if (!std::filesystem::path(path).is_absolute())
            return false;
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};

}  // namespace

std::unique_ptr<ProgramStarter> systemProgramStarter()
{
    return std::make_unique<WindowsProgramStarter>();
}

}  // namespace orvane

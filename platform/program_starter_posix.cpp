#include "platform/program_starter.h"

namespace orvane {

namespace {

// The System Information tool is a Windows program, and the registry that
// would name it is empty here (registry_posix.cpp): the about box says the
// tool is unavailable before it asks for a start. Whatever it is asked, this
// starter starts nothing and finds nothing, so no registry value can make
// the game run a program.
class NoProgramStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        return Failure{Failure::Kind::Other, Failure::Action::Start, programPath,
                       "this system has no System Information tool to start"};
    }

    bool fileExists(const std::string&) override { return false; }
};

}  // namespace

std::unique_ptr<ProgramStarter> systemProgramStarter()
{
    return std::make_unique<NoProgramStarter>();
}

}  // namespace orvane

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/child_reaper.h"
#include "platform/link_opener.h"
#include "platform/system_reason.h"

extern char** environ;

namespace orvane {

namespace {

constexpr const char* kOpener = "xdg-open";

// What xdg-open's exit code means (its manual page).
std::string openerVerdict(int code)
{
    switch (code) {
        case 3:
            return "xdg-open found no program on this desktop that opens web addresses";
        case 4:
            return "the program xdg-open chose for web addresses could not open it";
        default:
            return "xdg-open ended with exit code " + std::to_string(code);
    }
}

// xdg-open, while it runs.
class OpenerAtWork final : public LinkOpening {
public:
    OpenerAtWork(pid_t child, std::string address) : m_child(child), m_address(std::move(address))
    {
    }
    OpenerAtWork(const OpenerAtWork&) = delete;
    OpenerAtWork& operator=(const OpenerAtWork&) = delete;

    ~OpenerAtWork() override
    {
        // It runs on (a browser started in its place).
        if (m_child > 0)
            reapWhenItEnds(m_child);
    }

    std::optional<Result<>> verdict() override
    {
        if (m_child <= 0)
            return m_verdict;
        int status = 0;
        pid_t ended = 0;
        do {
            ended = waitpid(m_child, &status, WNOHANG);
        } while (ended < 0 && errno == EINTR);
        if (ended == 0)
            return std::nullopt;
        m_child = 0;
        if (ended < 0)
            m_verdict = Result<>();  // collected elsewhere: nothing to tell
        else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            m_verdict = Result<>();
        else if (WIFEXITED(status))
            m_verdict = fail(openerVerdict(WEXITSTATUS(status)));
        else
            m_verdict = fail(std::string("xdg-open was ended by signal ") +
                             std::to_string(WTERMSIG(status)));
        return m_verdict;
    }

private:
    Result<> fail(std::string reason) const
    {
        return Failure{Failure::Kind::Other, Failure::Action::Open, m_address, std::move(reason)};
    }

    pid_t m_child;
    std::string m_address;
    std::optional<Result<>> m_verdict;
};

class DesktopLinkOpener final : public LinkOpener {
public:
    Result<std::unique_ptr<LinkOpening>> open(const std::string& address) override
    {
        std::string program = kOpener;
        std::string argument = address;
        char* const arguments[] = {program.data(), argument.data(), nullptr};
        // The game's own signal mask and dispositions are not the opener's.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t child = 0;
        const int error = posix_spawnp(&child, kOpener, nullptr, &attributes, arguments, environ);
        posix_spawnattr_destroy(&attributes);
        if (error != 0)
            return Failure{Failure::Kind::Other, Failure::Action::Open, address,
                           std::string("xdg-open, which opens web addresses on this desktop, could "
                                       "not be started (") +
                               systemReason(error) + ")"};
        return std::unique_ptr<LinkOpening>(std::make_unique<OpenerAtWork>(child, address));
    }
};

}  // namespace

std::unique_ptr<LinkOpener> systemLinkOpener()
{
    return std::make_unique<DesktopLinkOpener>();
}

}  // namespace orvane

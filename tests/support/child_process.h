#pragma once

#ifndef _WIN32

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

namespace orvane::test {

// How a piece of code run in a child process ended.
struct ChildEnd {
    bool finished = false;  // false: still running at the deadline, and killed
    int status = 0;         // as waitpid gives it, when finished
    bool exitedWith(int code) const
    {
        return finished && WIFEXITED(status) && WEXITSTATUS(status) == code;
    }
};

// Runs `body` in a child process and waits up to `deadlineMs` for it, so that
// code which might wait for ever (a named pipe opened, a device read without
// end) cannot hold up the tests. The child exits with what `body` returns.
inline ChildEnd runInChild(const std::function<int()>& body, int deadlineMs)
{
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0)
        _exit(body());
    ChildEnd end;
    for (int waited = 0; waited < deadlineMs / 10; ++waited) {
        const pid_t done = waitpid(child, &end.status, WNOHANG);
        if (done == child) {
            end.finished = true;
            return end;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, &end.status, 0);
    return end;
}

}  // namespace orvane::test

#endif

#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/child_reaper.h"

namespace orvane {

void reapWhenItEnds(pid_t child)
{
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace orvane

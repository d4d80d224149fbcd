#include "tests/support/system_call_faults.h"

#ifdef __linux__

#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace orvane::test {

namespace {

struct Armed {
    int error = 0;
    int failures = 0;  // calls still to fail with `error`
    std::function<void(int)> hook;
    int calls = 0;
};

using Table = std::array<Armed, static_cast<std::size_t>(SystemCall::Count)>;

// Made on first use: a call may come before the program's globals are made.
Table& table()
{
    static Table armed;
    return armed;
}

Armed& slot(SystemCall call)
{
    return table()[static_cast<std::size_t>(call)];
}

// Whether the call fails here; runs a pending hook first otherwise. Returns
// the errno to fail with, or 0 to go on to the system.
int intercept(SystemCall call, int fd)
{
    Armed& a = slot(call);
    ++a.calls;
    if (a.failures > 0) {
        --a.failures;
        return a.error;
    }
    if (a.hook)
        std::exchange(a.hook, nullptr)(fd);
    return 0;
}

long failWith(int error)
{
    errno = error;
    return -1;
}

}  // namespace

SystemCallFaults::SystemCallFaults()
{
    table() = {};
}

SystemCallFaults::~SystemCallFaults()
{
    table() = {};
}

void SystemCallFaults::failNext(SystemCall call, int error, int count)
{
    slot(call).error = error;
    slot(call).failures = count;
}

void SystemCallFaults::beforeNext(SystemCall call, std::function<void(int fd)> hook)
{
    slot(call).hook = std::move(hook);
}

int SystemCallFaults::calls(SystemCall call) const
{
    return slot(call).calls;
}

}  // namespace orvane::test

using orvane::test::SystemCall;

extern "C" int fdatasync(int fd)
{
    if (const int error = orvane::test::intercept(SystemCall::Fdatasync, fd))
        return static_cast<int>(orvane::test::failWith(error));
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd)
{
    if (const int error = orvane::test::intercept(SystemCall::Fsync, fd))
        return static_cast<int>(orvane::test::failWith(error));
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// Declared by the C library as not throwing, as are flock's.
extern "C" int ftruncate(int fd, off_t length) noexcept
{
    if (const int error = orvane::test::intercept(SystemCall::Ftruncate, fd))
        return static_cast<int>(orvane::test::failWith(error));
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" int flock(int fd, int operation) noexcept
{
    if (const int error = orvane::test::intercept(SystemCall::Flock, fd))
        return static_cast<int>(orvane::test::failWith(error));
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

#endif

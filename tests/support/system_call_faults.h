#pragma once

// Faults of the system calls the file layer makes to keep and lock files
// (fdatasync, fsync, ftruncate, flock), for tests that no real disk can make
// fail on demand. Linux only.
//
// How it works: system_call_faults.cpp defines those four functions itself,
// extern "C", in the test program. The linker resolves the static platform
// library's calls to a definition in the program before it looks at the C
// library, so every call the file layer makes comes here first. Unless a test
// has armed a fault, each one goes straight on to the kernel through
// syscall(2), as the C library's own would.
//
// Why it is safe: only a test program that links this file is affected
// (platform_tests); the game and the other tests call the C library as ever.
// Armed faults live in one process and a SystemCallFaults object ends them.

#ifdef __linux__

#include <functional>

namespace orvane::test {

enum class SystemCall { Fdatasync, Fsync, Ftruncate, Flock, Count };

// While it lives, calls may be made to fail or be watched; when it goes, every
// fault it armed is gone and calls reach the system as before.
class SystemCallFaults {
public:
    SystemCallFaults();
    ~SystemCallFaults();
    SystemCallFaults(const SystemCallFaults&) = delete;
    SystemCallFaults& operator=(const SystemCallFaults&) = delete;

    // The next `count` calls fail with `error` without reaching the system.
    void failNext(SystemCall call, int error, int count = 1);
    // `hook` runs once, with the call's descriptor, just before the next call
    // reaches the system.
    void beforeNext(SystemCall call, std::function<void(int fd)> hook);
    // How many times the file layer made the call since this object was made.
    int calls(SystemCall call) const;
};

}  // namespace orvane::test

#endif

#pragma once

// Root opens any file, whatever its permission bits say, through two
// capabilities. A test of what the game does with a file it may not write or
// read takes them from its own thread for as long as a PermissionBitsHold
// lives; capabilities belong to each thread on Linux, and the permitted set
// keeps them, so they come back at its end. For any other user this changes
// nothing: the bits hold already.

#ifdef __linux__
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace orvane::test {

class PermissionBitsHold {
public:
    PermissionBitsHold()
    {
        if (!capabilities(SYS_capget, m_kept)) {
            ADD_FAILURE() << "cannot read this thread's capabilities";
            return;
        }
        Sets lowered = m_kept;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        m_lowered = capabilities(SYS_capset, lowered);
        if (!m_lowered)
            ADD_FAILURE() << "cannot put down the capabilities that pass permission bits";
    }
    ~PermissionBitsHold()
    {
        if (m_lowered && !capabilities(SYS_capset, m_kept))
            ADD_FAILURE() << "cannot take back this thread's capabilities";
    }
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

private:
    using Sets = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    static bool capabilities(long call, Sets& sets)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, sets.data()) == 0;
    }

    Sets m_kept{};
    bool m_lowered = false;
};

}  // namespace orvane::test
#endif

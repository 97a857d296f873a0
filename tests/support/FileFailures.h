#pragma once

// Ways to make a file write fail in a test, also when the tests run as root (as CI does).
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include "support/NoHardLinks.h"

#if JUCE_LINUX || JUCE_BSD
 #include <csignal>
 #include <linux/capability.h>
 #include <sys/resource.h>
 #include <sys/syscall.h>
 #include <unistd.h>
#endif

namespace filefailures
{
#if JUCE_LINUX || JUCE_BSD
// While it lives, this thread obeys file permissions even as root: the capabilities that override
// them leave its effective set (they stay permitted and come back afterwards).
class ScopedPermissionsEnforced
{
public:
    ScopedPermissionsEnforced()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (::syscall (SYS_capget, &header, saved) != 0)
            return;

        __user_cap_data_struct reduced[2] { saved[0], saved[1] };
        for (const int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        changed = ::syscall (SYS_capset, &header, reduced) == 0;
    }

    ~ScopedPermissionsEnforced()
    {
        if (changed)
            ::syscall (SYS_capset, &header, saved);
    }

private:
    __user_cap_header_struct header {};
    __user_cap_data_struct saved[2] {};
    bool changed = false;
};

// While it lives, no file of this process can grow beyond `bytes`, as on a full disk; writes
// beyond it fail instead of raising a signal.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        EXPECT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        EXPECT_EQ (setrlimit (RLIMIT_FSIZE, &limited), 0);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};

#endif
} // namespace filefailures

#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdio>

#if JUCE_LINUX
 #include <sys/resource.h>
 #include <unistd.h>
#endif

namespace hosttest
{
// While it lives, the process may map only so much more memory: far more than restoring any state
// takes, far less than the gigabytes a few bytes of state could otherwise ask for, which then fail
// at once instead of holding the machine for minutes.
class AddressSpaceCap
{
public:
    explicit AddressSpaceCap (size_t headroomBytes)
    {
       #if JUCE_LINUX
        long pages = 0;
        if (auto* statm = std::fopen ("/proc/self/statm", "r"))
        {
            if (std::fscanf (statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose (statm);
        }
        capped = pages > 0 && ::getrlimit (RLIMIT_AS, &saved) == 0;
        if (capped)
        {
            auto limit = saved;
            limit.rlim_cur = (rlim_t) pages * (rlim_t) ::sysconf (_SC_PAGESIZE) + (rlim_t) headroomBytes;
            capped = ::setrlimit (RLIMIT_AS, &limit) == 0;
        }
       #else
        juce::ignoreUnused (headroomBytes);
       #endif
    }

    ~AddressSpaceCap()
    {
       #if JUCE_LINUX
        if (capped)
            ::setrlimit (RLIMIT_AS, &saved);
       #endif
    }

    bool isCapped() const { return capped; }

private:
   #if JUCE_LINUX
    rlimit saved {};
   #endif
    bool capped = false;
};
} // namespace hosttest

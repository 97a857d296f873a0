#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations made while a scope is open, on any thread or only on the thread that
// opened it (the audio thread of a test that plays the role of a host, where the loaded plug-in's
// own background threads may allocate at any moment). The global operator new is replaced in
// AllocationCounter.cpp for the whole test executable.
class AllocationCounter
{
public:
    enum class Threads
    {
        all,
        calling
    };

    explicit AllocationCounter (Threads threads = Threads::all);
    ~AllocationCounter();

    std::size_t count() const noexcept;

    static std::atomic<bool> counting;
    static std::atomic<bool> callingThreadOnly;
    static thread_local bool onCallingThread;
    static std::atomic<std::size_t> allocations;
};

#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations made on any thread while a scope is open. The global operator new is
// replaced in AllocationCounter.cpp for the whole test executable.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    std::size_t count() const noexcept;

    static std::atomic<bool> counting;
    static std::atomic<std::size_t> allocations;
};

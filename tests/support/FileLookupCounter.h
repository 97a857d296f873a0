#pragma once

#include <atomic>
#include <cstddef>

// Counts the questions asked of the file system about a path by name (access, stat, lstat and
// their relatives) on any thread while a scope is open. The C library's functions are interposed
// in FileLookupCounter.cpp for the whole test executable, as AllocationCounter replaces operator
// new; outside a scope they only pass the call on. Linux only: elsewhere the count stays 0.
class FileLookupCounter
{
public:
    FileLookupCounter();
    ~FileLookupCounter();

    std::size_t count() const noexcept;

    static std::atomic<bool> counting;
    static std::atomic<std::size_t> lookups;
};

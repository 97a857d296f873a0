/*
 * Counts heap allocations while an AllocationCounter is open by replacing the global operator new
 * and, on glibc builds without sanitizers, malloc, calloc and realloc; each calls countOne before
 * passing the request to the C library's allocator. The constructor resets the shared total and
 * sets the thread mode, the destructor switches counting off, and countOne reads those flags on
 * every allocation.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

std::atomic<bool> AllocationCounter::counting { false };
std::atomic<bool> AllocationCounter::callingThreadOnly { false };
// Only the thread that constructed the counter sets this, so in calling-thread mode other threads'
// allocations are skipped.
thread_local bool AllocationCounter::onCallingThread = false;
std::atomic<std::size_t> AllocationCounter::allocations { 0 };

AllocationCounter::AllocationCounter (Threads threads)
{
    allocations.store (0);
    onCallingThread = true;
    callingThreadOnly.store (threads == Threads::calling);
    // Switched on last, so nothing is counted before the total is reset and the thread mode is
    // set.
    counting.store (true);
}

AllocationCounter::~AllocationCounter()
{
    counting.store (false);
    callingThreadOnly.store (false);
    onCallingThread = false;
}

std::size_t AllocationCounter::count() const noexcept { return allocations.load(); }

namespace
{
void countOne() noexcept
{
    // Relaxed order is enough because only the running total matters.
    if (AllocationCounter::counting.load (std::memory_order_relaxed)
        && (! AllocationCounter::callingThreadOnly.load (std::memory_order_relaxed) || AllocationCounter::onCallingThread))
        AllocationCounter::allocations.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

// The framework's containers (juce::Array, juce::MidiBuffer, juce::HeapBlock) allocate with malloc
// and realloc rather than operator new, so those are counted too. Sanitizer builds bring their own
// allocator and keep only the operator new count.
#if defined(__GLIBC__) && ! defined(__SANITIZE_ADDRESS__) && ! defined(__SANITIZE_THREAD__)
extern "C"
{
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);

void* malloc (std::size_t size)
{
    countOne();
    // Calling malloc here would recurse into this replacement.
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    countOne();
    return __libc_calloc (count, size);
}

void* realloc (void* pointer, std::size_t size)
{
    countOne();
    return __libc_realloc (pointer, size);
}
}

namespace
{
// Goes straight to the C library so an operator new is counted once, not again through the
// replaced malloc.
void* rawAllocate (std::size_t size) { return __libc_malloc (size); }
} // namespace
#else
namespace
{
void* rawAllocate (std::size_t size) { return std::malloc (size); }
} // namespace
#endif

namespace
{
void* countedAllocate (std::size_t size)
{
    countOne();

    // A zero-byte request asks for one byte, so operator new still returns a distinct non-null
    // pointer.
    if (void* p = rawAllocate (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return countedAllocate (size); }
void* operator new[] (std::size_t size) { return countedAllocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return countedAllocate (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return countedAllocate (size); } catch (...) { return nullptr; }
}
// Frees are not counted.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

std::atomic<bool> AllocationCounter::counting { false };
std::atomic<std::size_t> AllocationCounter::allocations { 0 };

AllocationCounter::AllocationCounter()
{
    allocations.store (0);
    counting.store (true);
}

AllocationCounter::~AllocationCounter() { counting.store (false); }

std::size_t AllocationCounter::count() const noexcept { return allocations.load(); }

namespace
{
void* countedAllocate (std::size_t size)
{
    if (AllocationCounter::counting.load (std::memory_order_relaxed))
        AllocationCounter::allocations.fetch_add (1, std::memory_order_relaxed);

    if (void* p = std::malloc (size == 0 ? 1 : size))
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
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

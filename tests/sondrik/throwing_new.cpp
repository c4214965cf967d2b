#include "throwing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

std::atomic<long> g_allocations{0};
std::atomic<long> g_throwAt{0}; // 0: never
std::atomic<sondriktest::Throw> g_throwWhat{sondriktest::Throw::BadAlloc};

} // namespace

void* operator new(std::size_t size)
{
    if (g_throwAt.load() > 0 && ++g_allocations == g_throwAt.load()) {
        if (g_throwWhat.load() == sondriktest::Throw::Other)
            throw std::runtime_error("disk on fire");
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace sondriktest {

ThrowingAllocation::ThrowingAllocation(long at, Throw what)
{
    g_allocations = 0;
    g_throwWhat = what;
    g_throwAt = at;
}

ThrowingAllocation::~ThrowingAllocation()
{
    g_throwAt = 0;
}

bool ThrowingAllocation::reached() const
{
    return g_allocations.load() >= g_throwAt.load();
}

} // namespace sondriktest

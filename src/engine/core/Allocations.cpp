#include "engine/core/Allocations.h"

#include <cstdlib>
#include <new>

namespace
{
constinit thread_local uint64_t s_Allocations = 0;
}

uint64_t AllocationCount()
{
    return s_Allocations;
}

void* operator new(size_t i_Size, const std::nothrow_t&) noexcept
{
    ++s_Allocations;
    return std::malloc(i_Size == 0 ? 1 : i_Size);
}

void* operator new(size_t i_Size)
{
    if (void* memory = operator new(i_Size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* i_Memory) noexcept
{
    std::free(i_Memory);
}

// Libraries call this form too, and a sanitizer's version would not match the above.
void operator delete(void* i_Memory, size_t) noexcept
{
    std::free(i_Memory);
}

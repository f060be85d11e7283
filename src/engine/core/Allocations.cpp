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

#if __has_feature(address_sanitizer)

// The sanitizer has its own operators, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++s_Allocations;
}

#else

void* operator new(size_t i_Size)
{
    ++s_Allocations;
    if (void* memory = std::malloc(i_Size == 0 ? 1 : i_Size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* i_Memory) noexcept
{
    std::free(i_Memory);
}

#endif

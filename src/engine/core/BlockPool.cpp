#include "engine/core/BlockPool.h"

#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define POISON(block, bytes) ((void)(block), (void)(bytes))
#define UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace
{
constexpr std::size_t Step = 64;      ///< Bytes between one size class and the next.
constexpr std::size_t Largest = 8192; ///< Bytes; larger blocks go straight to the heap.
constexpr std::size_t Classes = Largest / Step;

struct FreeBlock
{
    FreeBlock* Next;
};

/// Trivially destructible, so that it can still be read while the thread's other variables are destroyed: a routine
/// held by a static may end after the lists have been emptied, and its blocks then go to the heap.
struct Lists
{
    FreeBlock* Heads[Classes];
    bool IsClosed;
};

constinit thread_local Lists s_Lists{};

/// Gives every idle block back to the heap when its thread ends, so that exits leak nothing.
struct Drain
{
    ~Drain()
    {
        s_Lists.IsClosed = true;
        for (std::size_t size = 0; size < Classes; ++size)
            while (FreeBlock* block = s_Lists.Heads[size])
            {
                UNPOISON(block, (size + 1) * Step);
                s_Lists.Heads[size] = block->Next;
                ::operator delete(block);
            }
    }
};

/// This thread's lists, or none once they have been emptied.
Lists* Open()
{
    thread_local Drain drain;
    return s_Lists.IsClosed ? nullptr : &s_Lists;
}

std::size_t ClassOf(std::size_t i_Bytes)
{
    return i_Bytes == 0 ? 0 : (i_Bytes - 1) / Step;
}
}

void* BlockPool::Allocate(std::size_t i_Bytes)
{
    const std::size_t size = ClassOf(i_Bytes);
    Lists* lists = size < Classes ? Open() : nullptr;
    if (!lists)
        return ::operator new(i_Bytes);
    if (FreeBlock* block = lists->Heads[size])
    {
        UNPOISON(block, (size + 1) * Step);
        lists->Heads[size] = block->Next;
        return block;
    }
    return ::operator new((size + 1) * Step);
}

void BlockPool::Free(void* i_Block, std::size_t i_Bytes) noexcept
{
    if (!i_Block)
        return;
    const std::size_t size = ClassOf(i_Bytes);
    Lists* lists = size < Classes ? Open() : nullptr;
    if (!lists)
    {
        ::operator delete(i_Block);
        return;
    }
    auto* block = static_cast<FreeBlock*>(i_Block);
    block->Next = lists->Heads[size];
    lists->Heads[size] = block;
    POISON(block, (size + 1) * Step);
}

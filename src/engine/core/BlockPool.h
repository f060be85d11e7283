#pragma once

#include <cstddef>

/// Keeps small blocks that are freed, by size, for the next one of that size. It is for what is made and dropped with
/// every strike, sound and delayed call (routines' frames and shared state, the context of a command), so that once a
/// fight has done each thing once, doing it again costs no trip to the heap. The blocks belong to the calling thread,
/// outlive any world, and go back to the heap when the thread ends.
namespace BlockPool
{
void* Allocate(std::size_t i_Bytes);
/// i_Bytes is what was asked of `Allocate`. A block may be given back on another thread than the one that took it.
void Free(void* i_Block, std::size_t i_Bytes) noexcept;
}

/// An allocator that draws on `BlockPool`, for `std::allocate_shared`.
template <class T>
struct PoolAllocator
{
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t i_Count) { return static_cast<T*>(BlockPool::Allocate(i_Count * sizeof(T))); }
    void deallocate(T* i_Block, std::size_t i_Count) noexcept { BlockPool::Free(i_Block, i_Count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

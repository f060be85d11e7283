#pragma once

#include "engine/core/BlockPool.h"
#include "engine/tween/Tween.h"

/// What a tween changes.
class TweenTrack
{
public:
    virtual ~TweenTrack() = default;

    /// From the blocks that ended tweens left, like the tweens themselves.
    static void* operator new(std::size_t i_Bytes) { return BlockPool::Allocate(i_Bytes); }
    static void operator delete(void* i_Block, std::size_t i_Bytes) noexcept { BlockPool::Free(i_Block, i_Bytes); }

    /// Called once, when the tween's delay ends.
    virtual void Begin([[maybe_unused]] bool i_IsRelative) {}
    /// The progress is eased, so it may leave 0 to 1; incremental loops go on past 1.
    virtual void Apply(float i_Progress) = 0;
    virtual void SetStart(const TweenValue&) {}
};

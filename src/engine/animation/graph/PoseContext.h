#pragma once

#include "engine/animation/pose/Skeleton.h"

#include <deque>

/// What a node needs to work out its pose.
struct PoseContext
{
    const Skeleton& Bones;
    std::deque<Pose>& Scratch; ///< Kept by the graph, so that a step allocates nothing.
    std::size_t ScratchInUse = 0;
    bool IsAdditive = false; ///< The pose asked for holds changes, not places.

    /// The pose of a node that plays nothing.
    void Reset(Pose& o_Pose) const { Bones.Reset(o_Pose, IsAdditive); }

    /// A buffer that stays the borrower's for as long as it hands this context, not an earlier copy, to other nodes.
    Pose& Borrow()
    {
        if (ScratchInUse == Scratch.size())
            Scratch.emplace_back();
        return Scratch[ScratchInUse++];
    }
};

/*
 * Declares a state asset that holds two clips and writes them to slots in BeforeSerialize.
 */
#pragma once

#include "animation/data/TAnimationState.h"

namespace Ravix::Animation::AnimationSystem
{
/// A way of standing and moving.
class LocomotiveState final : public TAnimationState
{
public:
    // Slot names for writeSlot; the one called WALK takes m_MoveClip.
    static constexpr const char* CLIPNAME_IDLE = "Base_Idle";
    static constexpr const char* CLIPNAME_WALK = "Base_Move";

    static void Describe(Fields<LocomotiveState>& i_Fields);

private:
    void BeforeSerialize() override;

    Handle<AnimationClip> m_IdleClip;
    Handle<AnimationClip> m_MoveClip;
};
}

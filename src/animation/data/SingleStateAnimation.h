/*
 * Declares a state asset whose single clip is written to a slot in BeforeSerialize.
 */
#pragma once

#include "animation/data/TAnimationState.h"

namespace Ravix::Animation::AnimationSystem
{
/// A state of one clip.
class SingleStateAnimation final : public TAnimationState
{
public:
    static void Describe(Fields<SingleStateAnimation>& i_Fields);

private:
    void BeforeSerialize() override;

    Handle<AnimationClip> m_StateClip;
};
}

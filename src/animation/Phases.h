#pragma once

#include "animation/AnimationSystemUtils.h"
#include "engine/core/Handle.h"

#include <vector>

class Animator;

namespace Ravix::Animation::AnimationSystem
{
/// The four phase values that the playing controllers publish, mixed by their nodes' weights.
class Phases
{
public:
    void Setup(Handle<Animator> i_Animator);

    /// Adds a record. The first of a frame drops all those of earlier frames.
    void Set(int i_Phase, float i_Value, float i_Weight);
    /// The animator's own value under the records, of which the first is on top. 0 for an unknown phase.
    float Get(int i_Phase) const;

private:
    struct Layer
    {
        float Value;
        float Weight;
    };

    struct Phase
    {
        std::vector<Layer> Layers;
    };

    Handle<Animator> m_Animator;
    int m_LastChangeFrame = -1;
    std::array<Phase, AnimationSystemUtils::PHASE_COUNT> m_Phases;
};
}

#pragma once

#include "animation/data/TAnimConfig.h"

namespace Ravix::Animation::AnimationSystem
{
/// A state's timing and weight.
class StateConfig final : public TAnimConfig
{
public:
    static void Describe(Fields<StateConfig>& i_Fields);

    StateConfig() = default;
    /// A state with no end of its own and no root motion.
    StateConfig(float i_DelayIn, float i_Speed, float i_Weight, float i_TransitionIn, float i_TransitionOut);

    float Weight() const override { return m_Weight; }
    void SetWeight(float i_Weight) override { m_Weight = i_Weight; }

private:
    float m_Weight = 0.0f;
};
}

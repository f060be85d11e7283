/*
 * Stores the values behind the getters and setters of IAnimConfig, so that a node can hold its
 * config through that interface and rewrite it while it plays. The constructors are protected,
 * which leaves it to subclasses to be created. No setter checks or clamps what it is given.
 */
#pragma once

#include "animation/data/IAnimConfig.h"
#include "engine/core/Object.h"

namespace Ravix::Animation::AnimationSystem
{
/// The values that gestures and states both have.
class TAnimConfig : public IAnimConfig
{
public:
    static void Describe(Fields<TAnimConfig>& i_Fields);

    float DelayIn() const override { return m_DelayIn; }
    void SetDelayIn(float i_Seconds) override { m_DelayIn = i_Seconds; }
    float Duration() const override { return m_Duration; }
    void SetDuration(float i_Seconds) override { m_Duration = i_Seconds; }
    float Speed() const override { return m_Speed; }
    void SetSpeed(float i_Speed) override { m_Speed = i_Speed; }
    bool RootMotion() const override { return m_RootMotion; }
    void SetRootMotion(bool i_RootMotion) override { m_RootMotion = i_RootMotion; }
    float TransitionIn() const override { return m_TransitionIn; }
    void SetTransitionIn(float i_Seconds) override { m_TransitionIn = i_Seconds; }
    float TransitionOut() const override { return m_TransitionOut; }
    void SetTransitionOut(float i_Seconds) override { m_TransitionOut = i_Seconds; }

protected:
    TAnimConfig() = default;
    TAnimConfig(float i_DelayIn, float i_Duration, float i_Speed, bool i_RootMotion, float i_TransitionIn,
                float i_TransitionOut);

private:
    // Counted on the fighter's clock, so m_Speed doesn't shorten it.
    float m_DelayIn = 0.0f;
    // Seconds of play. At 0 or below, a node takes no end time from it.
    float m_Duration = 0.0f;
    // Scales a node's elapsed time and its fades; at 0, the default here, neither moves on.
    float m_Speed = 0.0f;
    bool m_RootMotion = false;
    float m_TransitionIn = 0.0f;
    float m_TransitionOut = 0.0f;
};
}

#pragma once

namespace Ravix::Animation::AnimationSystem
{
/// A node's timing. The delay is in seconds of the fighter's clock; the duration and the transitions are in seconds of
/// play, which pass at the speed. A duration of 0 is no end.
class IAnimConfig
{
public:
    virtual ~IAnimConfig() = default;

    virtual float DelayIn() const = 0;
    virtual void SetDelayIn(float i_Seconds) = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float i_Seconds) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float i_Speed) = 0;
    virtual float Weight() const = 0;
    virtual void SetWeight(float i_Weight) = 0;
    /// Whether the node's weight counts as root-motion weight.
    virtual bool RootMotion() const = 0;
    virtual void SetRootMotion(bool i_RootMotion) = 0;
    virtual float TransitionIn() const = 0;
    virtual void SetTransitionIn(float i_Seconds) = 0;
    virtual float TransitionOut() const = 0;
    virtual void SetTransitionOut(float i_Seconds) = 0;
};
}

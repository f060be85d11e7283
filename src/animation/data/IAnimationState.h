#pragma once

#include "engine/core/Handle.h"

class AnimationClip;
class AnimatorController;
class BodyMask;

namespace Ravix::Animation::AnimationSystem
{
/// What a state asset plays, and the gestures that lead into and out of it.
class IAnimationState
{
public:
    virtual Handle<AnimatorController> StateController() const = 0;
    virtual Handle<BodyMask> StateMask() const = 0;
    virtual bool HasStateMask() const = 0;
    virtual Handle<AnimationClip> EntryClip() const = 0;
    virtual bool HasEntryClip() const = 0;
    virtual Handle<BodyMask> EntryMask() const = 0;
    virtual Handle<AnimationClip> ExitClip() const = 0;
    virtual bool HasExitClip() const = 0;
    virtual Handle<BodyMask> ExitMask() const = 0;

protected:
    ~IAnimationState() = default;
};
}

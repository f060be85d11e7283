#pragma once

#include "engine/scene/assets/Asset.h"

class AnimationClip;
class StateMachineController;

/// A state machine together with the clips that its states play.
class AnimatorController : public Asset
{
public:
    /// None when the reference to it is missing.
    virtual Handle<const StateMachineController> Machine() const = 0;

    /// The clip that replaces the machine's own in a slot; none when that stays.
    virtual Handle<AnimationClip> Override(std::string_view /*i_Slot*/) const { return {}; }
};

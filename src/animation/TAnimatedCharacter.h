#pragma once

#include "engine/scene/Component.h"
#include "framework/time/TimeMode.h"

namespace Ravix::Animation::AnimationSystem
{
/// All that animation needs to know of a fighter.
class TAnimatedCharacter : public Component
{
public:
    /// The clock that the fighter and its parts read.
    virtual Commands::TimeMode GetTime() const = 0;
};
}

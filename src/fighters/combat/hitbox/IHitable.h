#pragma once

#include "engine/core/math/Vector.h"
#include "sequencing/runtime/Args.h"

/// For a component of something that strikes can hit although it is no living fighter.
class IHitable
{
public:
    virtual ~IHitable() = default;

    virtual bool AllowHit() const = 0;
    /// Self is the attacker. The point is in the world, and the direction in the object's own space.
    virtual void Hit(const Ravix::Commands::Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) = 0;
};

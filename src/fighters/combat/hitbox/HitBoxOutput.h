#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/SceneObject.h"

/// Something that a hit box has touched, and where in the world.
struct HitBoxOutput
{
    static const HitBoxOutput NONE;

    /// Whatever the points.
    bool operator==(const HitBoxOutput& i_Other) const { return SceneObject.Get() == i_Other.SceneObject.Get(); }

    Handle<::SceneObject> SceneObject;
    Vector3 Point = Zero;
};

inline const HitBoxOutput HitBoxOutput::NONE;

#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/assets/Asset.h"

namespace Ravix::Game::Datas
{
class MotionData : public Asset
{
public:
    static void Describe(Fields<MotionData>& i_Fields);

    float Speed = 2.0f;
    float RotationSpeed = 1800.0f; ///< Degrees a second; below 0 it turns at once.
    float GravityUpwards = -9.81f;
    float GravityDownwards = -9.81f;
    float TerminalVelocity = -53.0f;
    bool UseAcceleration = true;
    float Acceleration = 10.0f; ///< Shares of the remaining difference, a second.
    float Deceleration = 9.0f;
};

class CharacterControllerData : public Asset
{
public:
    static void Describe(Fields<CharacterControllerData>& i_Fields);

    float SkinWidth = 0.08f;
    float MaxSlope = 45.0f;
    float StepHeight = 0.3f;
    float Height = 1.81f;
    float Radius = 0.27f;
    Vector3 Center = Up;
};

/// Where the model sits under its holder.
class ModelPositionData : public Asset
{
public:
    static void Describe(Fields<ModelPositionData>& i_Fields);

    Vector3 Position = Zero;
    Vector3 Rotation = Zero;
    Vector3 Scale = One;
    float SmoothTime = 0.5f; ///< Seconds that the animator's speed takes from standing to running.
};

/// The authored asset, or the defaults for a unit that was given none.
template <class Data>
const Data& OrDefaults(const Handle<Data>& i_Data)
{
    static const Data defaults;
    return i_Data ? *i_Data : defaults;
}
}

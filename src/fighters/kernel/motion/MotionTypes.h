#pragma once

#include "fighters/kernel/ICharacterKernel.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
class TUnitMotion;

/// A way of answering movement requests, on behalf of the motion unit that owns it.
class TMotionType
{
public:
    virtual ~TMotionType() = default;

    void Initialize(TUnitMotion& i_Motion, int i_Priority);
    virtual eMovementType OnUpdate() = 0;
    /// After this, a request of any priority is accepted.
    virtual eMovementType Stop(bool i_Success);

    int Priority = 0;

protected:
    /// The velocity one frame nearer to the target.
    Vector3 CalculateAcceleration(Vector3 i_Target) const;
    /// Full speed in that direction.
    Vector3 CalculateSpeed(const Vector3& i_Direction) const;

    TUnitMotion* m_Motion = nullptr;
};

/// Goes at a requested velocity.
class MotionToDirection final : public TMotionType
{
public:
    eMovementType Setup(const Vector3& i_Velocity, eSpace i_Space);
    eMovementType OnUpdate() override;
};

/// A push that takes the place of the requested velocity for a while.
class MotionTransient
{
public:
    void Set(const Vector3& i_Velocity, float i_StartTime, float i_Duration, float i_Fade);
    eMovementType OnUpdate(TUnitMotion& o_Motion) const;

private:
    float weightAt(float i_Time) const;

    Vector3 m_Direction = Zero; ///< A velocity.
    float m_StartTime = 0.0f;
    float m_Duration = 0.0f;
    float m_Fade = 0.0f;
};
}

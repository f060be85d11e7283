#pragma once

#include "engine/core/WorldLocal.h"
#include "fighters/kernel/TUnit.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Hands out the keys of all fighters' facing layers.
class IntegerCounter
{
public:
    static int Generate() { return (*s_Counter)++; }

private:
    static inline WorldLocal<int> s_Counter;
};

/// A request to face a direction or an object.
class FacingLayer
{
public:
    static constexpr float MAX_ANGLE_ERROR = 1.0f;
    static constexpr float NoTimeout = -1.0f;

    /// It starts with the way that the fighter faces.
    FacingLayer(const TUnit& i_Owner, bool i_AutoDestroyOnReach, float i_AutoDestroyOnTimeout);

    /// Also true for a direction of no length.
    static bool IsReached(const TUnit& i_Owner, const Vector3& i_Direction);

    const Vector3& Direction() const { return m_Direction; }
    void SetDirection(const Vector3& i_Direction);
    void SetTarget(Transform* i_Target) { m_Target = i_Target; }

    /// True when it is finished.
    bool OnUpdate(const TUnit& i_Owner);

private:
    Vector3 m_Direction;
    Handle<Transform> m_Target; ///< While there is one, the direction follows it.
    bool m_AutoDestroyOnReach;
    float m_AutoDestroyOnTimeout;
    float m_StartTime;
};
}

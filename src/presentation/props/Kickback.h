#pragma once

#include "engine/scene/Transform.h"
#include "framework/helpers/RandomRangeValue.h"

namespace Ravix::Game::Helpers
{
/// The settings of a punch tween whose power is drawn anew each time.
struct PunchTweenRandom
{
    static void Describe(Fields<PunchTweenRandom>& i_Fields);

    Vector3 Power() const { return m_Power.GetValue(); }

    MinMaxVector3 m_Power;
    float Duration = 0.0f; ///< Seconds; 0 or less switches it off.
    int Vibration = 10;
    float Elasticity = 1.0f;
};

/// Jolts one transform out of its rest pose and back.
class Kickback
{
public:
    enum class eRestSpace
    {
        World,
        Self
    };
    BOOST_DESCRIBE_NESTED_ENUM(eRestSpace, World, Self)

    static void Describe(Fields<Kickback>& i_Fields);

    const std::string& Name() const { return m_Name; }

    /// Takes the target's present pose as its rest pose.
    void Initialize();
    /// Cuts a running jolt short.
    void KickBack(float i_Intensity);
    void StopKickBack();

private:
    void restorePosition() const;
    void restoreRotation() const;
    void restoreScale() const;

    std::string m_Name;
    Handle<Transform> m_Target;
    eRestSpace m_Space = eRestSpace::Self;
    PunchTweenRandom m_Position;
    PunchTweenRandom m_Rotation;
    PunchTweenRandom m_Scale;

    Vector3 m_OriginalPos = Zero;
    Quaternion m_OriginalRot = Identity;
    Vector3 m_OriginalScale = One;
};
}

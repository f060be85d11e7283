/*
 * Jolts a transform with punch tweens on position, rotation and scale, and can put it back in its
 * rest pose. Initialize has to run first, because both the jolt and the stop write back the pose
 * it recorded. Position and rotation are kept in the space that m_Space picks, while scale is
 * local either way.
 */
#include "presentation/props/Kickback.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"

namespace Ravix::Game::Helpers
{
void PunchTweenRandom::Describe(Fields<PunchTweenRandom>& i_Fields)
{
    i_Fields.Add("m_Power", &PunchTweenRandom::m_Power)
        .Add("Duration", &PunchTweenRandom::Duration)
        .Add("Vibration", &PunchTweenRandom::Vibration)
        .Add("Elasticity", &PunchTweenRandom::Elasticity);
}

void Kickback::Describe(Fields<Kickback>& i_Fields)
{
    i_Fields.Add("m_Name", &Kickback::m_Name)
        .Add("m_Target", &Kickback::m_Target)
        .Add("m_Space", &Kickback::m_Space)
        .Add("m_Position", &Kickback::m_Position)
        .Add("m_Rotation", &Kickback::m_Rotation)
        .Add("m_Scale", &Kickback::m_Scale);
}

void Kickback::Initialize()
{
    if (!m_Target)
    {
        Log::Error("Is Null");
        return;
    }
    // Call this only while the target is at rest: in the middle of a jolt it would record the
    // displaced pose.
    m_OriginalScale = m_Target->LocalScale();
    m_OriginalPos = m_Space == eRestSpace::Self ? m_Target->LocalPosition() : m_Target->Position();
    m_OriginalRot = m_Space == eRestSpace::Self ? m_Target->LocalRotation() : m_Target->Rotation();
}

void Kickback::KickBack(float i_Intensity)
{
    if (!m_Target)
        return;

    // Old tweens go first, or they would keep driving the target along with the new ones.
    Tweens::KillOn(m_Target);
    const auto punch = [&](const PunchTweenRandom& i_Channel, void (Kickback::*i_Restore)() const, auto i_Start) {
        if (i_Channel.Duration <= 0.0f || IsNearZero(i_Channel.Power()))
            return;
        (this->*i_Restore)();
        // The punch starts from the rest value just restored, so repeated blows don't add up to a
        // drift. An intensity of 0.5 halves the power.
        i_Start(m_Target, i_Channel.Power() * i_Intensity, i_Channel.Duration, i_Channel.Vibration,
                i_Channel.Elasticity);
    };
    punch(m_Position, &Kickback::restorePosition, Tweens::PunchPosition);
    punch(m_Rotation, &Kickback::restoreRotation, Tweens::PunchRotation);
    punch(m_Scale, &Kickback::restoreScale, Tweens::PunchScale);
}

void Kickback::StopKickBack()
{
    if (!m_Target)
        return;

    // A tween left alive could overwrite the pose restored below.
    Tweens::KillOn(m_Target);
    restoreScale();
    restorePosition();
    restoreRotation();
}

void Kickback::restorePosition() const
{
    if (m_Space == eRestSpace::Self)
        m_Target->SetLocalPosition(m_OriginalPos);
    else
        m_Target->SetPosition(m_OriginalPos);
}

void Kickback::restoreRotation() const
{
    if (m_Space == eRestSpace::Self)
        m_Target->SetLocalRotation(m_OriginalRot);
    else
        m_Target->SetRotation(m_OriginalRot);
}

void Kickback::restoreScale() const
{
    m_Target->SetLocalScale(m_OriginalScale);
}
}

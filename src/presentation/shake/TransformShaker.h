#pragma once

#include "engine/core/math/Quaternion.h"
#include "presentation/shake/TTransformShake.h"

/// Pushes a pivot about by the sum of its shakes, while a spring pulls it back to its rest pose.
class TransformShaker
{
public:
    using ShakeEffect = Ravix::Game::Cameras::TransformShake::ShakeEffect;

    static constexpr float DEFAULT_SMOOTH_TIME = 0.1f;

    static void Describe(Fields<TransformShaker>& i_Fields);

    Handle<Transform> ShakeTarget() const { return m_ShakeTarget; }

    void OnStartUp();
    void OnUpdate();

    void AddBurstShake(float i_Delay, float i_Duration, const ShakeEffect& i_Effect);
    void StopBurstShakes(float i_Delay, float i_Transition);
    void AddSustainShake(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect);
    void RemoveSustainShake(int i_Layer, float i_Delay, float i_Transition);

private:
    Handle<Transform> m_ShakeTarget;
    Vector3 m_StartPosition = Zero; ///< The rest pose, in world space.
    Vector3 m_StartRotation = Zero;
    float m_SmoothTimePosition = DEFAULT_SMOOTH_TIME;
    float m_SmoothTimeRotation = DEFAULT_SMOOTH_TIME;

    Ravix::Game::Cameras::TransformShake::TransformShakeSustain m_ShakeSustain;
    Ravix::Game::Cameras::TransformShake::TransformShakeBurst m_ShakeBurst;
    Vector3 m_PositionVelocity = Zero;
    Quaternion m_RotationVelocity{0.0f, 0.0f, 0.0f, 0.0f};
};

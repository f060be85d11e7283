#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

class Transform;

namespace Ravix::Game::Cameras::TransformShake
{
/// The noise of a shake. It is a value: every running shake has its own copy, with its own seeds.
class ShakeEffect
{
public:
    static constexpr float COEF_SHAKE_POSITION = 1.0f;  ///< Metres for each unit of noise.
    static constexpr float COEF_SHAKE_ROTATION = 25.0f; ///< Degrees for each unit of noise.
    static constexpr int SEED_MIN = 0;
    static constexpr int SEED_MAX = 999;

    static void Describe(Fields<ShakeEffect>& i_Fields);

    ShakeEffect() = default;
    ShakeEffect(float i_Magnitude, float i_Roughness) : m_Magnitude(i_Magnitude), m_Roughness(i_Roughness) {}

    static ShakeEffect Create() { return {}; }

    float PositionWeight() const { return m_ShakePosition ? 1.0f : 0.0f; }
    float RotationWeight() const { return m_ShakeRotation ? 1.0f : 0.0f; }
    const Vector3& Value() const { return m_Value; }

    void Update(const Transform& i_Shaken);

private:
    bool m_ShakePosition = true;
    bool m_ShakeRotation = true;
    float m_Magnitude = 1.0f;
    float m_Roughness = 1.0f;      ///< About how many swings a second.
    Handle<Transform> m_Transform; ///< Where it comes from; none is the shaken transform itself.
    float m_Radius = 10.0f;        ///< The distance from there at which it has faded to nothing.

    bool m_IsInitialized = false;
    Vector3 m_Seed = Zero;
    float m_NoiseSpeed = 0.0f; ///< The running coordinate in the noise.
    Vector3 m_Value = Zero;
};
}

/*
 * Turns smooth noise into one value for each axis, scaled by the magnitude and by how near the
 * shaken transform is to the source.
 */
#include "presentation/shake/ShakeEffect.h"

#include "engine/core/Time.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Noise.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Transform.h"

namespace Ravix::Game::Cameras::TransformShake
{
void ShakeEffect::Describe(Fields<ShakeEffect>& i_Fields)
{
    i_Fields.Add("m_ShakePosition", &ShakeEffect::m_ShakePosition)
        .Add("m_ShakeRotation", &ShakeEffect::m_ShakeRotation)
        .Add("m_Magnitude", &ShakeEffect::m_Magnitude)
        .Add("m_Roughness", &ShakeEffect::m_Roughness)
        .Add("m_Transform", &ShakeEffect::m_Transform)
        .Add("m_Radius", &ShakeEffect::m_Radius);
}

void ShakeEffect::Update(const Transform& i_Shaken)
{
    // Seeds are drawn at the first update, so copies of an effect that has not yet run each draw
    // their own.
    if (!std::exchange(m_IsInitialized, true))
        for (int axis = 0; axis < 3; ++axis)
            m_Seed[axis] = static_cast<float>(Random::Range(SEED_MIN, SEED_MAX));

    const float distance = m_Transform ? Distance(m_Transform->Position(), i_Shaken.Position()) : 0.0f;
    // At 4 from the source with a radius of 10, 0.4 has faded and 0.6 of the magnitude is left.
    // Without a source the distance is 0 and nothing fades.
    const float faded = m_Radius > 0.0f ? Math::Clamp01(distance / m_Radius) : (distance > 0.0f ? 1.0f : 0.0f);
    for (int axis = 0; axis < 3; ++axis)
        m_Value[axis] = (Noise::Perlin(m_NoiseSpeed, m_Seed[axis]) - 0.5f) * m_Magnitude * (1.0f - faded);
    m_NoiseSpeed += Time::Delta() * m_Roughness;
}
}

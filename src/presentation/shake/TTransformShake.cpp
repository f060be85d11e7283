/*
 * Sums the weighted values of a set of running shakes anew in each update. A stopped shake stays
 * in its set until an update finds it complete, so its fall still counts in the sums.
 */
#include "presentation/shake/TTransformShake.h"

namespace Ravix::Game::Cameras::TransformShake
{
void TTransformShake::Update(const Transform& i_Shaken)
{
    m_AdditivePosition = Zero;
    m_AdditiveRotation = Zero;
    // Walking backwards keeps the indices still to be visited valid when a shake is erased.
    for (ptrdiff_t i = std::ssize(m_ShakeSystems); i-- > 0;)
    {
        const auto shake = m_ShakeSystems.begin() + i;
        shake->Update(i_Shaken);
        m_AdditivePosition += shake->ValuePosition();
        m_AdditiveRotation += shake->ValueRotation();
        if (shake->IsComplete())
        {
            // The hook comes before the erase, which would end the life of the shake it is given.
            OnComplete(*shake);
            m_ShakeSystems.erase(shake);
        }
    }
}

void TransformShakeBurst::AddBurst(float i_Delay, float i_Duration, const ShakeEffect& i_Effect)
{
    m_ShakeSystems.push_back(ShakeSystem::Burst(i_Delay, i_Duration, i_Effect));
}

void TransformShakeBurst::RemoveBursts(float i_Delay, float i_Transition)
{
    for (ShakeSystem& shake : m_ShakeSystems)
        shake.Stop(i_Delay, i_Transition);
}

void TransformShakeSustain::AddSustain(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect)
{
    // The old shake goes without a fall, even if it was already stopping. This keeps the layer
    // unique, which the search in RemoveSustain relies on.
    std::erase_if(m_ShakeSystems, [i_Layer](const ShakeSystem& i_Shake) { return i_Shake.Layer() == i_Layer; });
    m_ShakeSystems.push_back(ShakeSystem::Sustain(i_Layer, i_Delay, i_Transition, i_Effect));
}

void TransformShakeSustain::RemoveSustain(int i_Layer, float i_Delay, float i_Transition)
{
    const auto shake = std::ranges::find(m_ShakeSystems, i_Layer, &ShakeSystem::Layer);
    // Removing from an empty layer does nothing.
    if (shake != m_ShakeSystems.end())
        shake->Stop(i_Delay, i_Transition);
}
}

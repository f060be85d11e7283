/*
 * Gathers the phase values published during a frame and mixes them into one value for each phase.
 * Set appends records, and Get blends them over the animator's value, or over 0 without an
 * animator.
 */
#include "animation/Phases.h"

#include "engine/animation/Animator.h"

namespace Ravix::Animation::AnimationSystem
{
namespace
{
bool IsPhase(int i_Phase)
{
    return i_Phase >= 0 && i_Phase < AnimationSystemUtils::PHASE_COUNT;
}
}

void Phases::Setup(Handle<Animator> i_Animator)
{
    m_Animator = i_Animator;
    m_Phases = {};
    // Room for a few controllers cross-fading at once, so that a frame with one more than before costs nothing.
    constexpr std::size_t Room = 8;
    for (Phase& phase : m_Phases)
        phase.Layers.reserve(Room);
}

void Phases::Set(int i_Phase, float i_Value, float i_Weight)
{
    if (!IsPhase(i_Phase))
        return;
    // The exchange stores the current frame and returns the previous one, so only a frame's first
    // Set clears. A frame without a Set keeps the old records.
    if (std::exchange(m_LastChangeFrame, Time::Frame()) != Time::Frame())
        for (Phase& phase : m_Phases)
            phase.Layers.clear();
    m_Phases[i_Phase].Layers.push_back({i_Value, i_Weight});
}

float Phases::Get(int i_Phase) const
{
    if (!IsPhase(i_Phase))
        return 0.0f;
    float value = m_Animator ? m_Animator->GetFloat(AnimationSystemUtils::HASH_PHASES[i_Phase]) : 0.0f;
    const std::vector<Layer>& layers = m_Phases[i_Phase].Layers;
    // From last to first: over 0, the records (1, weight 0.5) and (0.4, weight 1) give 0.4, then
    // 0.7.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        value = Math::Lerp(value, layer->Value, layer->Weight);
    return value;
}
}

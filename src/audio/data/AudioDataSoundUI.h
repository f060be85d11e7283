/*
 * Keeps a pitch range and a blend for an interface sound and draws a pitch at each request; the
 * fade-in stays at the base's 0.
 */
#pragma once

#include "audio/data/TAudioData.h"
#include "engine/core/math/Random.h"

namespace Ravix::Audio
{
/// A one-shot sound of the interface.
class AudioDataSoundUI : public TAudioData
{
public:
    static void Describe(Fields<AudioDataSoundUI>& i_Fields);
    static AudioDataSoundUI Create(float i_Volume, float i_PitchMin, float i_PitchMax);

    float Pitch() const override { return Random::Range(m_Pitch.x, m_Pitch.y); }
    float SpatialBlend() const override { return BlendOf(m_SpatialBlend); }

private:
    Vector2 m_Pitch{1.0f}; ///< The least and the greatest.
    // Create leaves this at its default.
    eAudioSpatialBlending m_SpatialBlend = eAudioSpatialBlending::None;
};
}

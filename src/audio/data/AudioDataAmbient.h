/*
 * Keeps a fade-in time and a blend choice for a background sound and answers from them; the pitch
 * stays at the base's 1.
 */
#pragma once

#include "audio/data/TAudioData.h"

namespace Ravix::Audio
{
/// A looping background sound.
class AudioDataAmbient : public TAudioData
{
public:
    static void Describe(Fields<AudioDataAmbient>& i_Fields);
    static AudioDataAmbient Create(float i_Volume, float i_Transition, eAudioSpatialBlending i_Blending);

    float TransitionIn() const override { return m_TransitionIn; }
    // Spatial gives 1 and None gives 0.
    float SpatialBlend() const override { return BlendOf(m_SpatialBlend); }

private:
    float m_TransitionIn = 0.0f;
    eAudioSpatialBlending m_SpatialBlend = eAudioSpatialBlending::None;
};
}

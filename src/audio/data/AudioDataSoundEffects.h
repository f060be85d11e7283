/*
 * Keeps a pitch range, a fade-in and a blend beside the base's volume, and draws a pitch from the
 * range at each request.
 */
#pragma once

#include "audio/data/TAudioData.h"
#include "engine/core/math/Random.h"

namespace Ravix::Audio
{
/// A one-shot sound of the fight.
class AudioDataSoundEffects : public TAudioData
{
public:
    static void Describe(Fields<AudioDataSoundEffects>& i_Fields);
    static AudioDataSoundEffects Create(float i_Volume, float i_PitchMin, float i_PitchMax, float i_Transition,
                                        eAudioSpatialBlending i_Blending);

    /// The same sound at another volume.
    AudioDataSoundEffects WithVolume(float i_Volume) const
    {
        // Passes on each field but the volume, so a field added to Create must be added here too.
        return Create(i_Volume, m_Pitch.x, m_Pitch.y, m_TransitionIn, m_SpatialBlend);
    }

    float Pitch() const override { return Random::Range(m_Pitch.x, m_Pitch.y); }
    float TransitionIn() const override { return m_TransitionIn; }
    float SpatialBlend() const override { return BlendOf(m_SpatialBlend); }

private:
    // Both ends start at 1, which leaves the clip's pitch unchanged.
    Vector2 m_Pitch{1.0f}; ///< The least and the greatest.
    float m_TransitionIn = 0.0f;
    eAudioSpatialBlending m_SpatialBlend = eAudioSpatialBlending::None;
};
}

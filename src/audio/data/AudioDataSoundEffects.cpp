/*
 * Lists the fields of one-shot effect records and builds such records from plain values, with the
 * volume described by the base class.
 */
#include "audio/data/AudioDataSoundEffects.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
void AudioDataSoundEffects::Describe(Fields<AudioDataSoundEffects>& i_Fields)
{
    i_Fields.Base<TAudioData>()
        .Add("m_Pitch", &AudioDataSoundEffects::m_Pitch)
        .Add("m_TransitionIn", &AudioDataSoundEffects::m_TransitionIn)
        .Add("m_SpatialBlend", &AudioDataSoundEffects::m_SpatialBlend);
}

AudioDataSoundEffects AudioDataSoundEffects::Create(float i_Volume, float i_PitchMin, float i_PitchMax,
                                                    float i_Transition, eAudioSpatialBlending i_Blending)
{
    AudioDataSoundEffects data;
    data.m_Volume = i_Volume;
    // The least goes into x and the greatest into y, the order in which Pitch() hands them to
    // Random::Range.
    data.m_Pitch = {i_PitchMin, i_PitchMax};
    data.m_TransitionIn = i_Transition;
    data.m_SpatialBlend = i_Blending;
    return data;
}
}

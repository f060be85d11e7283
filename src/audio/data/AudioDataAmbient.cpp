/*
 * Builds background sound records from plain values and lists their fields by name. The base class
 * describes the volume, so only the fade-in and the blend are added here.
 */
#include "audio/data/AudioDataAmbient.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
void AudioDataAmbient::Describe(Fields<AudioDataAmbient>& i_Fields)
{
    i_Fields.Base<TAudioData>()
        .Add("m_TransitionIn", &AudioDataAmbient::m_TransitionIn)
        .Add("m_SpatialBlend", &AudioDataAmbient::m_SpatialBlend);
}

AudioDataAmbient AudioDataAmbient::Create(float i_Volume, float i_Transition, eAudioSpatialBlending i_Blending)
{
    AudioDataAmbient data;
    data.m_Volume = i_Volume;
    data.m_TransitionIn = i_Transition;
    data.m_SpatialBlend = i_Blending;
    return data;
}
}

/*
 * Describes and builds music records, which add only a fade-in time to the volume that the base
 * class holds and describes.
 */
#include "audio/data/AudioDataMusic.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
void AudioDataMusic::Describe(Fields<AudioDataMusic>& i_Fields)
{
    i_Fields.Base<TAudioData>().Add("m_TransitionIn", &AudioDataMusic::m_TransitionIn);
}

AudioDataMusic AudioDataMusic::Create(float i_Volume, float i_Transition)
{
    AudioDataMusic data;
    data.m_Volume = i_Volume;
    data.m_TransitionIn = i_Transition;
    return data;
}
}

/*
 * Describes and builds interface sound records.
 */
#include "audio/data/AudioDataSoundUI.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
void AudioDataSoundUI::Describe(Fields<AudioDataSoundUI>& i_Fields)
{
    i_Fields.Base<TAudioData>()
        .Add("m_Pitch", &AudioDataSoundUI::m_Pitch)
        .Add("m_SpatialBlend", &AudioDataSoundUI::m_SpatialBlend);
}

AudioDataSoundUI AudioDataSoundUI::Create(float i_Volume, float i_PitchMin, float i_PitchMax)
{
    // Create takes no blend, so the record keeps None and its SpatialBlend() gives 0, though the
    // field is described above.
    AudioDataSoundUI data;
    data.m_Volume = i_Volume;
    data.m_Pitch = {i_PitchMin, i_PitchMax};
    return data;
}
}

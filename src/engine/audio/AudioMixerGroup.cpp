/*
 * Multiplies a group's volume by those of its parents, up to a fixed depth.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(AudioMixerGroup);

void AudioMixerGroup::Describe(Fields<AudioMixerGroup>& i_Fields)
{
    i_Fields.Add("m_Volume", &AudioMixerGroup::m_Volume).Add("m_Parent", &AudioMixerGroup::m_Parent);
}

float AudioMixerGroup::Gain() const
{
    constexpr int DeepestNesting = 16; // Ends the walk when groups were authored in a ring.
    float gain = 1.0f;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group && depth < DeepestNesting; ++depth, group = group->m_Parent)
        gain *= std::max(0.0f, group->m_Volume);
    return gain;
}

#pragma once

#include "engine/scene/assets/Asset.h"

/// A fader that sources share. Groups form a tree, so that one can turn down several others.
class AudioMixerGroup : public Asset
{
public:
    static void Describe(Fields<AudioMixerGroup>& i_Fields);

    /// Its own volume times those of the groups above it.
    float Gain() const;

private:
    float m_Volume = 1.0f;
    Handle<AudioMixerGroup> m_Parent;
};

/*
 * Overrides the fade-in alone, so music keeps the base's pitch of 1 and its spatial blend of 0.
 */
#pragma once

#include "audio/data/TAudioData.h"

namespace Ravix::Audio
{
/// A looping piece of music.
class AudioDataMusic : public TAudioData
{
public:
    static void Describe(Fields<AudioDataMusic>& i_Fields);
    static AudioDataMusic Create(float i_Volume, float i_Transition);

    float TransitionIn() const override { return m_TransitionIn; }

private:
    float m_TransitionIn = 0.0f;
};
}

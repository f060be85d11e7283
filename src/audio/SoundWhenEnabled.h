#pragma once

#include "audio/data/AudioDataSoundUI.h"
#include "engine/scene/Component.h"

class AudioClip;

namespace Ravix::Audio
{
/// Plays a sound on the interface channel each time its object appears.
class SoundWhenEnabled : public Component
{
public:
    static void Describe(Fields<SoundWhenEnabled>& i_Fields);

    void OnEnabled() override { CallLater(m_Delay, &SoundWhenEnabled::play, eClock::Unscaled); }
    void OnDisabled() override { CancelCalls(); }

private:
    void play();

    Handle<AudioClip> m_Clip;
    AudioDataSoundUI m_Audio;
    float m_Delay = 0.0f; ///< Unscaled seconds.
};
}

#pragma once

#include "audio/data/AudioDataSoundEffects.h"
#include "engine/scene/Component.h"

class AudioClip;

namespace Ravix::Audio
{
/// The sound of an effect in the fight: one of its takes plays each time the object appears.
class EffectSound : public Component
{
public:
    static void Describe(Fields<EffectSound>& i_Fields);

    void OnEnabled() override { CallLater(m_Delay, &EffectSound::play); }
    void OnDisabled() override { CancelCalls(); }

private:
    void play();

    std::vector<Handle<AudioClip>> m_Takes;
    AudioDataSoundEffects m_Audio;
    float m_Delay = 0.0f; ///< Seconds of game time.
};
}

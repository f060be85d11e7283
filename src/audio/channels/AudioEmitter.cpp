/*
 * Plays one sound at a time on an audio source, with a volume fade and an optional object to
 * follow. `Initialize` attaches it to a channel, `Play` starts a sound, and the channel then calls
 * `OnUpdate` each frame until it answers false. `Stop` begins a fade and leaves the ending to the
 * source's schedule, so updates have to continue meanwhile.
 */
#include "audio/channels/AudioEmitter.h"

#include "audio/data/TAudioData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "framework/services/ApplicationManager.h"

namespace Ravix::Audio
{
REGISTER_TYPE(AudioEmitter);

void AudioEmitter::Describe(Fields<AudioEmitter>& i_Fields)
{
    i_Fields.Add("m_AudioSource", &AudioEmitter::m_AudioSource);
}

void AudioEmitter::SetRefs()
{
    // An authored source takes precedence over one found on the object.
    if (!m_AudioSource)
        m_AudioSource = GetComponent<AudioSource>();
}

void AudioEmitter::Initialize(Transform* i_Parent, AudioMixerGroup* i_MixerGroup)
{
    m_Target = nullptr;
    if (m_AudioSource)
        m_AudioSource->SetOutputGroup(i_MixerGroup);
    GetTransform()->SetParent(i_Parent);
}

Routine AudioEmitter::Play(AudioClip* i_Clip, const IAudioData& i_Data, SceneObject* i_Target, float i_Level)
{
    if (!m_AudioSource)
        return {};
    ++m_PlayCount;
    m_AudioSource->SetClip(i_Clip);
    m_Target = i_Target;
    // `setup` resets the fade and pitch that `apply` reads, and both come before the source
    // starts, so that the sound doesn't begin with the previous one's volume.
    setup(i_Data);
    apply(i_Level);
    m_AudioSource->Play();
    return untilEnded();
}

Routine AudioEmitter::Stop(float i_Transition)
{
    if (!isPlaying())
        return {};
    // The fade and the scheduled end share one length: with the mixer clock at 12.0 and a
    // transition of 0.5, the source ends at 12.5.
    m_Volume.SetTarget(0.0f);
    m_Volume.SetSmooth(i_Transition);
    m_AudioSource->SetScheduledEndTime(AudioMixer::Clock() + i_Transition);
    return untilEnded();
}

bool AudioEmitter::OnUpdate(float i_Level)
{
    if (!isPlaying())
        return false;
    m_Volume.Update();
    apply(i_Level);
    return true;
}

void AudioEmitter::setup(const IAudioData& i_Data)
{
    // With a fade-in the volume rises from zero; without one it starts at its full value.
    const float start = i_Data.TransitionIn() > 0.0f ? 0.0f : i_Data.Volume();
    m_Volume = AnimFloat(start, i_Data.Volume(), i_Data.TransitionIn());
    m_Pitch = i_Data.Pitch();
    m_AudioSource->SetSpatialBlend(i_Data.SpatialBlend());
    // Clears the position left by the last sound, for sounds that have no target to follow.
    GetTransform()->SetLocalPosition(Zero);
}

void AudioEmitter::apply(float i_Level)
{
    // A fade at 0.8 under a level of 0.5 gives 0.4, which is squared to 0.16.
    m_AudioSource->SetVolume(resacale(m_Volume.Current() * i_Level));
    m_AudioSource->SetPitch(m_Pitch);
    if (m_Target)
        GetTransform()->SetPosition(m_Target->GetTransform()->Position());
}

Routine AudioEmitter::untilEnded()
{
    // Remembered so that the wait can tell its own sound from a later one on this emitter. Exiting
    // the application ends the wait too.
    const int playCount = m_PlayCount;
    co_await WaitWhile(
        [&] { return isPlaying() && m_PlayCount == playCount && !RavixSDK::ApplicationManager::IsExiting(); });
}
}

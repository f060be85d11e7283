#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/smoothing/AnimFloat.h"

namespace Ravix::Audio
{
class IAudioData;

/// A channel's pooled sound source, with a fade of its own that runs on game time. A level here is the master level
/// times the channel's.
class AudioEmitter : public Component
{
public:
    static void Describe(Fields<AudioEmitter>& i_Fields);
    void SetRefs() override;

    void Initialize(Transform* i_Parent, AudioMixerGroup* i_MixerGroup);

    /// Both complete when the sound has ended.
    Routine Play(AudioClip* i_Clip, const IAudioData& i_Data, SceneObject* i_Target, float i_Level);
    Routine Stop(float i_Transition);

    /// Whether it is still playing.
    bool OnUpdate(float i_Level);

    /// The object that the sound belongs to and comes from, if any.
    SceneObject* Target() const { return m_Target; }
    void SetTarget(SceneObject* i_Target) { m_Target = i_Target; }
    AudioClip* GetAudioClip() const { return m_AudioSource ? m_AudioSource->Clip() : nullptr; }
    AudioSource* GetAudioSource() const { return m_AudioSource; }

private:
    /// Squared, so that even steps of a level are heard as even.
    static float resacale(float i_Level) { return i_Level * i_Level; }

    void setup(const IAudioData& i_Data);
    void apply(float i_Level);
    bool isPlaying() const { return m_AudioSource && m_AudioSource->IsPlaying(); }
    Routine untilEnded();

    Handle<AudioSource> m_AudioSource;
    AnimFloat m_Volume{1.0f};
    Handle<SceneObject> m_Target;
    float m_Pitch = 1.0f;
    int m_PlayCount = 0; ///< Ends the waits for a sound whose emitter was used again before they noticed.
};
}

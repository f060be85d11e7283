#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"

class AudioClip;
class AudioMixerGroup;
class SceneObject;
class Transform;

namespace Ravix::Audio
{
class AudioEmitter;
class IAudioData;

/// Each operation completes when its sounds have ended, and need not be awaited. Transitions are in seconds.
class IAudioChannel
{
public:
    virtual ~IAudioChannel() = default;

    virtual Routine Play(AudioClip* i_Clip, const IAudioData& i_Data, SceneObject* i_Target = nullptr) = 0;
    virtual Routine Stop(AudioClip* i_Clip, float i_TransitionOut) = 0;
    virtual Routine StopAll(float i_TransitionOut) = 0;
};

/// Plays one kind of sound on a pool of emitters that grows as needed.
class TAudioChannel : public IAudioChannel
{
public:
    static constexpr int EMITTER_SIZE = 3;

    explicit TAudioChannel(Transform* i_Parent);

    /// A clip starts at most once a frame.
    Routine Play(AudioClip* i_Clip, const IAudioData& i_Data, SceneObject* i_Target = nullptr) override;
    Routine Stop(AudioClip* i_Clip, float i_TransitionOut) override;
    Routine Stop(SceneObject* i_Target, float i_TransitionOut);
    Routine StopAll(float i_TransitionOut) override;
    /// Makes emitters, in threes, until there are at least that many: room for a crowd's sounds, made before the crowd
    /// plays them.
    void Reserve(size_t i_Count);

    bool IsPlaying(const AudioClip* i_Clip) const;
    bool IsPlaying(const SceneObject* i_Target) const;

    /// Passes the levels on to the emitters, and takes back those that have stopped.
    void OnUpdate();

protected:
    virtual float Volume() const = 0;
    virtual AudioMixerGroup* MixerGroup() const = 0;
    /// Null without an emitter template.
    virtual AudioEmitter* CreateEmitter();

    static AudioEmitter* withLoop(AudioEmitter* i_Emitter, bool i_Loop);

private:
    using Filter = FunctionRef<bool(const AudioEmitter&)>;

    float level() const;
    void setuoEmitters();
    bool anyActive(Filter i_Matches) const;
    Routine stopActive(Filter i_Matches, float i_TransitionOut);

    Handle<Transform> m_Parent;
    std::vector<Handle<AudioEmitter>> m_AvailableEmitters; ///< The longest idle first.
    std::vector<Handle<AudioEmitter>> m_ActiveEmitters;    ///< In the order they were started.
    OrderedMap<int, int> m_AudioFrame;                     ///< By a clip's instance id, the frame it last started in.
};
}

/*
 * Plays clips on a pool of emitters, each of which is in either the available or the active list.
 * `Play` moves one to the active list, and `OnUpdate` returns it once its sound has ended, so
 * without regular updates the pool would only grow. Stopping merely starts fades; the emitters
 * stay active until they fall silent. Both lists can hold null handles, which is why they are
 * checked or cleared before use.
 */
#include "audio/channels/TAudioChannel.h"

#include "audio/SoundManager.h"
#include "audio/channels/AudioEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/WhenAll.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Ravix::Audio
{
TAudioChannel::TAudioChannel(Transform* i_Parent) : m_Parent(i_Parent) {}

Routine TAudioChannel::Play(AudioClip* i_Clip, const IAudioData& i_Data, SceneObject* i_Target)
{
    if (!i_Clip || !SoundManager::Instance())
        return {};
    // A second request for the same clip in one frame is dropped: three hits at once that share a
    // clip sound once, not three times as loud.
    if (const int* frame = m_AudioFrame.Find(i_Clip->InstanceId()); frame && *frame == Time::Frame())
        return {};

    // `OnUpdate` moves null handles here as well, and one of them must not be picked below.
    std::erase(m_AvailableEmitters, nullptr);
    if (m_AvailableEmitters.empty())
        setuoEmitters();
    // Still empty when no emitter could be made, for example without a template.
    if (m_AvailableEmitters.empty())
        return {};

    // Taken from the front while `OnUpdate` returns emitters to the back, so that they are used in
    // turn.
    AudioEmitter* emitter = m_ActiveEmitters.emplace_back(m_AvailableEmitters.front());
    m_AvailableEmitters.erase(m_AvailableEmitters.begin());
    // Recorded only once an emitter is found, so a request that failed doesn't block another in
    // the same frame.
    m_AudioFrame.Set(i_Clip->InstanceId(), Time::Frame());
    return emitter->Play(i_Clip, i_Data, i_Target, level());
}

Routine TAudioChannel::Stop(AudioClip* i_Clip, float i_TransitionOut)
{
    // A null clip matches nothing; otherwise it would match emitters that have no clip.
    return stopActive([=](const AudioEmitter& i_Each) { return i_Clip && i_Each.GetAudioClip() == i_Clip; },
                      i_TransitionOut);
}

Routine TAudioChannel::Stop(SceneObject* i_Target, float i_TransitionOut)
{
    // Without the null check, a null target would stop each sound that was played without one.
    return stopActive([=](const AudioEmitter& i_Each) { return i_Target && i_Each.Target() == i_Target; },
                      i_TransitionOut);
}

Routine TAudioChannel::StopAll(float i_TransitionOut)
{
    return stopActive([](const AudioEmitter&) { return true; }, i_TransitionOut);
}

// An emitter counts until `OnUpdate` takes it back, so a clip that is fading out is still playing.
bool TAudioChannel::IsPlaying(const AudioClip* i_Clip) const
{
    return i_Clip && anyActive([=](const AudioEmitter& i_Each) { return i_Each.GetAudioClip() == i_Clip; });
}

bool TAudioChannel::IsPlaying(const SceneObject* i_Target) const
{
    return i_Target && anyActive([=](const AudioEmitter& i_Each) { return i_Each.Target() == i_Target; });
}

void TAudioChannel::OnUpdate()
{
    // Runs from the back so that erasing skips nothing. With A, B and C active and B ended,
    // erasing B leaves the iterator on C, already visited, and the next step goes to A.
    for (auto emitter = m_ActiveEmitters.end(); emitter != m_ActiveEmitters.begin();)
    {
        --emitter;
        if (*emitter && (*emitter)->OnUpdate(level()))
            continue;
        // Must come before the erase, which overwrites or ends this element.
        m_AvailableEmitters.push_back(*emitter);
        emitter = m_ActiveEmitters.erase(emitter);
    }
}

void TAudioChannel::Reserve(size_t i_Count)
{
    // Null handles would otherwise count as room.
    std::erase(m_AvailableEmitters, nullptr);
    std::erase(m_ActiveEmitters, nullptr);
    // For a count of 7 and an empty pool, `made` goes 0, 3, 6, 9, so nine emitters are made. It
    // rises even when none could be created, which ends the loop without a template.
    for (size_t made = m_ActiveEmitters.size() + m_AvailableEmitters.size(); made < i_Count; made += EMITTER_SIZE)
        setuoEmitters();
}

AudioEmitter* TAudioChannel::CreateEmitter()
{
    AudioEmitter* emitter = Instantiate(SoundManager::Instance()->EmitterTemplate(), m_Parent.Get());
    if (emitter)
        emitter->Initialize(m_Parent, MixerGroup());
    return emitter;
}

AudioEmitter* TAudioChannel::withLoop(AudioEmitter* i_Emitter, bool i_Loop)
{
    if (i_Emitter && i_Emitter->GetAudioSource())
        i_Emitter->GetAudioSource()->SetLoop(i_Loop);
    return i_Emitter;
}

// A master of 0.5 and a channel at 0.8 give 0.4. The emitter multiplies this by its own fade and
// squares the result.
float TAudioChannel::level() const
{
    return SoundManager::Instance()->Volumes.CurrentMaster() * Volume();
}

void TAudioChannel::setuoEmitters()
{
    // Room in both lists for every emitter, so that moving one between them allocates nothing.
    const size_t total = m_ActiveEmitters.size() + m_AvailableEmitters.size() + EMITTER_SIZE;
    // With two active and none available, both lists get room for five.
    m_ActiveEmitters.reserve(total);
    m_AvailableEmitters.reserve(total);
    for (int i = 0; i < EMITTER_SIZE; ++i)
        if (AudioEmitter* emitter = CreateEmitter())
            m_AvailableEmitters.push_back(emitter);
}

bool TAudioChannel::anyActive(Filter i_Matches) const
{
    return std::ranges::any_of(m_ActiveEmitters, [&](AudioEmitter* i_Each) { return i_Each && i_Matches(*i_Each); });
}

// The filter only refers to the caller's lambda, so it has to be used up before this returns. That
// holds because this is a plain function, not a coroutine that could resume later.
Routine TAudioChannel::stopActive(Filter i_Matches, float i_TransitionOut)
{
    std::vector<Routine> stops;
    for (AudioEmitter* emitter : m_ActiveEmitters)
        if (emitter && i_Matches(*emitter))
            stops.push_back(emitter->Stop(i_TransitionOut));
    // With no match the list is empty and there is nothing to wait for.
    return WhenAll(std::move(stops));
}
}

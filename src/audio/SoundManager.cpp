/*
 * Builds the four sound channels, drives them each frame and turns the stored mute switches into
 * volume levels. `OnAwakeEvent` has to run before anything plays, because until then the channels
 * have no parent for their emitters. Each frame the levels move first and the channels then pass
 * them on to their emitters. The mixer groups and the emitter template come from the game's
 * configuration.
 */
#include "audio/SoundManager.h"

#include "audio/channels/AudioEmitter.h"
#include "engine/core/WhenAll.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StoredBool.h"

using namespace Ravix::Audio;
namespace StoredBool = RavixSDK::RavixExtendedMethods::StoredBool;

REGISTER_TYPE(SoundManager);

namespace
{
// The player's switches are stored under these names, so renaming one would lose the choice made.
constexpr std::string_view MusicMutedKey = "IsMusicMuted";
constexpr std::string_view SfxMutedKey = "IsSFXMuted";

Transform* createParent(Transform* i_Parent, std::string i_Name)
{
    return SceneObject::Create(std::move(i_Name), i_Parent)->GetTransform();
}

const RavixSDK::AudioVariablesEditor& Settings()
{
    // Stands in when there is no configuration. It is static because a reference to it is
    // returned.
    static const RavixSDK::AudioVariablesEditor none{};
    const RavixSDK::GameConfig* config = RavixSDK::GameConfig::Instance();
    return config ? config->Audio : none;
}
}

void SoundManagerBase::OnAwakeEvent()
{

    // Replaces the parentless channels from the header with ones whose emitters are grouped under
    // named objects.
    Transform* channels = createParent(GetTransform(), "Audio Channels");
    SoundEffect = AudioChannelSoundEffect(createParent(channels, "Sound Effects"));
    Ambient = AudioChannelAmbient(createParent(channels, "Ambient"));
    Music = AudioChannelMusic(createParent(channels, "Music"));
    UI = AudioChannelUI(createParent(channels, "UI"));

    // The mute state sets the targets and `Settle` then jumps to them. In the other order, a
    // player who had muted the music would hear it fade out at the start.
    UpdateAudioSourcesMuteState();
    Volumes.Settle();
}

void SoundManagerBase::OnFrame()
{
    // Goes before the channels, so that they apply this frame's levels and not the last frame's.
    Volumes.Update();
    SoundEffect.OnUpdate();
    Ambient.OnUpdate();
    Music.OnUpdate();
    UI.OnUpdate();
}

bool SoundManagerBase::IsMusicMuted() const
{
    return StoredBool::GetBool(MusicMutedKey, false);
}

void SoundManagerBase::SetIsMusicMuted(bool i_IsMuted)
{
    StoredBool::SetBool(MusicMutedKey, i_IsMuted);
}

bool SoundManagerBase::IsSFXMuted() const
{
    return StoredBool::GetBool(SfxMutedKey, false);
}

void SoundManagerBase::SetIsSFXMuted(bool i_IsMuted)
{
    StoredBool::SetBool(SfxMutedKey, i_IsMuted);
}

void SoundManagerBase::SetMusicMute(bool i_IsMuted)
{
    // Stored first, because the update below reads the switch back from storage.
    SetIsMusicMuted(i_IsMuted);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::SetSFXMute(bool i_IsMuted)
{
    SetIsSFXMuted(i_IsMuted);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::UpdateAudioSourcesMuteState()
{
    // Muting lowers levels and stops nothing, so a muted theme keeps running and is heard again
    // from wherever it has got to. The ambient and master levels have no switch here.
    const float effectsLevel = IsSFXMuted() ? 0.0f : 1.0f;
    Volumes.SetMusic(IsMusicMuted() ? 0.0f : 1.0f);
    Volumes.SetSoundEffects(effectsLevel);
    Volumes.SetUI(effectsLevel);
}

Routine SoundManagerBase::StopAll(float i_TransitionOut)
{
    // The four fades all begin within this call, so a transition of 2 seconds takes about 2 in
    // total, not 8.
    return WhenAll({SoundEffect.StopAll(i_TransitionOut), Ambient.StopAll(i_TransitionOut),
                    Music.StopAll(i_TransitionOut), UI.StopAll(i_TransitionOut)});
}

AudioEmitter* SoundManagerBase::EmitterTemplate() const
{
    return Settings().EmitterTemplate;
}

AudioMixerGroup* SoundManagerBase::SoundEffectMixer() const
{
    return Settings().SoundEffectMixer;
}

AudioMixerGroup* SoundManagerBase::MusicMixer() const
{
    return Settings().MusicMixer;
}

AudioMixerGroup* SoundManagerBase::AmbientMixer() const
{
    return Settings().AmbientMixer;
}

AudioMixerGroup* SoundManagerBase::UIMixer() const
{
    return Settings().UIMixer;
}

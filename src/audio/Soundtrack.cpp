/*
 * Switches the music channel between two themes as game events arrive. The level-loaded,
 * transition and fight-decided handlers all lead to `play`, which fades out the theme that gives
 * way and starts the wanted one, if any. No current theme is stored here: the music channel is
 * asked each time.
 */
#include "audio/Soundtrack.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"

namespace Ravix::Audio
{
using Game::Managers::eTransitionType;
using Game::Managers::EventManager;
using RavixSDK::GameManagerBase;

REGISTER_TYPE(Soundtrack);

void Soundtrack::Describe(Fields<Soundtrack>& i_Fields)
{
    i_Fields.Add("m_MenuTheme", &Soundtrack::m_MenuTheme)
        .Add("m_FightTheme", &Soundtrack::m_FightTheme)
        .Add("m_Audio", &Soundtrack::m_Audio)
        .Add("m_FadeOut", &Soundtrack::m_FadeOut);
}

void Soundtrack::OnEnabled()
{
    // `OnDisabled` must undo each of these, or events would still reach a disabled component.
    GameManagerBase::OnLevelLoaded.Subscribe(this, &Soundtrack::playMenuTheme);
    EventManager::OnTransitionPreHideComplete::Register(this, &Soundtrack::onTransition);
    EventManager::OnPreGameEnd::Register(this, &Soundtrack::onFightDecided);
}

void Soundtrack::OnDisabled()
{
    GameManagerBase::OnLevelLoaded.Unsubscribe(this, &Soundtrack::playMenuTheme);
    EventManager::OnTransitionPreHideComplete::UnRegister(this, &Soundtrack::onTransition);
    EventManager::OnPreGameEnd::UnRegister(this, &Soundtrack::onFightDecided);
    // With no clip wanted, both themes fade out.
    play(nullptr);
}

AudioClip* Soundtrack::Playing() const
{
    const SoundManager* sounds = SoundManager::Instance();
    // During a cross-fade both themes count as playing, and the menu theme, being first, is the
    // answer.
    for (AudioClip* theme : {m_MenuTheme.Get(), m_FightTheme.Get()})
        if (sounds && sounds->Music.IsPlaying(theme))
            return theme;
    return nullptr;
}

void Soundtrack::onTransition(eTransitionType i_Type)
{
    // Any transition other than `Gameplay` leads to the menu theme.
    play(i_Type == eTransitionType::Gameplay ? m_FightTheme : m_MenuTheme);
}

void Soundtrack::play(AudioClip* i_Clip)
{
    SoundManager* sounds = SoundManager::Instance();
    // Keeps a repeated event from starting a second copy of a theme on another emitter. A null
    // clip passes, since it means silence.
    if (!sounds || (i_Clip && sounds->Music.IsPlaying(i_Clip)))
        return;
    // Skips the wanted clip, which matters when both fields hold the same one.
    for (AudioClip* theme : {m_MenuTheme.Get(), m_FightTheme.Get()})
        if (theme && theme != i_Clip)
            sounds->Music.Stop(theme, m_FadeOut);
    if (i_Clip)
        sounds->Music.Play(i_Clip, m_Audio);
}
}

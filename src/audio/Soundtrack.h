#pragma once

#include "audio/data/AudioDataMusic.h"
#include "engine/scene/Component.h"
#include "framework/events/EventManager.h"

class AudioClip;

namespace Ravix::Audio
{
/// Plays the menu theme in the menus and the fight theme in a fight, on the music channel. The two cross-fade as
/// the transition screen begins to cover the view; the fight theme fades out once the fight is decided, so that the
/// result's sting stands alone.
class Soundtrack : public Component
{
public:
    static void Describe(Fields<Soundtrack>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// Null while neither theme plays.
    AudioClip* Playing() const;

private:
    void playMenuTheme() { play(m_MenuTheme); }
    void onTransition(Game::Managers::eTransitionType i_Type);
    void onFightDecided() { play(nullptr); }
    /// Fades out whatever else plays. Nothing happens while that clip already plays.
    void play(AudioClip* i_Clip);

    Handle<AudioClip> m_MenuTheme;
    Handle<AudioClip> m_FightTheme;
    AudioDataMusic m_Audio; ///< Its fade-in is the cross-fade's length.
    float m_FadeOut = 1.0f; ///< Seconds over which a theme that gives way falls silent.
};
}

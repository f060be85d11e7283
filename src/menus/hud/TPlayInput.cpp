/*
 * Tracks one button's press from pointer events and turns it into the hooks that subclasses
 * override. onPressed and onReleased run straight from the events, while onHeld waits for OnFrame.
 * The press also gives a haptic tick and drives the root's scale tween.
 */
#include "menus/hud/TPlayInput.h"

#include "audio/HapticManager.h"
#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "fighters/pilots/PlayerLogic.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/settings/GameConfig.h"

using namespace RavixSDK;
using Ravix::Game::Entities::Characters::Players::ShortcutPlayer;

namespace Ravix::Game::UIs
{
void TPlayInput::Describe(Fields<TPlayInput>& i_Fields)
{
    i_Fields.Add("m_Root", &TPlayInput::m_Root);
}

void TPlayInput::SetRefs()
{
    m_Root = FindDeepChild<SceneObject>(GetTransform(), "Root");
}

void TPlayInput::OnPointerDown(const PointerEvent&)
{
    m_IsPressed = true;
    m_IsPressUnheld = true;
    HapticManager::Instance()->Haptic(HapticPreset::Selection);
    onPressed();
}

void TPlayInput::OnPointerUp(const PointerEvent&)
{
    // A release without a press, such as one that arrives after the button was disabled, is
    // ignored.
    if (std::exchange(m_IsPressed, false))
        onReleased();
}

// Ends a press without calling onReleased, so the scale is put back here by hand.
void TPlayInput::OnDisabled()
{
    m_IsPressed = false;
    m_IsPressUnheld = false;
    m_ScaleTween.Kill();
    if (m_Root)
        m_Root->GetTransform()->SetLocalScale(One);
}

// The exchange stands first because || skips its right side. Were m_IsPressed tested first, the
// flag would survive the hold and cause one more onHeld after the release.
void TPlayInput::OnFrame()
{
    // Touches come in before the frame hooks run, so a quick tap is already over here.
    if (std::exchange(m_IsPressUnheld, false) || m_IsPressed)
        onHeld();
}

// Also null when the player's logic is of another type than PlayerLogic.
TPlayInput::PlayerLogic* TPlayInput::Logic()
{
    const auto* player = ShortcutPlayer::GetPlayer();
    return player ? dynamic_cast<PlayerLogic*>(player->Logic()) : nullptr;
}

void TPlayInput::scaleOut()
{
    const TPlayInputParameters& parameters = GameConfig::Instance()->Menus.PlayInputParameters;
    scaleTo(parameters.ScaleOutScale, parameters.ScaleOutDuration, parameters.ScaleOutEase);
}

void TPlayInput::scaleIn()
{
    const TPlayInputParameters& parameters = GameConfig::Instance()->Menus.PlayInputParameters;
    scaleTo(1.0f, parameters.ScaleInDuration, parameters.ScaleInEase);
}

void TPlayInput::scaleTo(float i_Scale, float i_Seconds, eEase i_Ease)
{
    m_ScaleTween.Kill();
    if (m_Root)
        m_ScaleTween = Tweens::Scale(m_Root->GetTransform(), Vector3(i_Scale), i_Seconds).SetEase(i_Ease);
}
}

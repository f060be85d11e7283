/*
 * Places and sizes the joystick's outline and handle each frame from what the input manager
 * reports. Press and release events swap the outline with the resting hint, and a change of screen
 * or of the scaler's match value renews the base sizes. Those sizes are in canvas units, and
 * OnFrame then scales the outline to its physical size. Both steps wait until the images, the
 * canvas and its scaler are all present.
 */
#include "menus/hud/JoystickUI.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/input/InputManager.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/GameConfig.h"

using namespace RavixSDK;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(JoystickUI);

namespace
{
bool IsShown()
{
    const InputVariablesEditor& input = GameConfig::Instance()->Input;
    return input.IsUseJoystick && input.Joystick.IsShowVisuals;
}
}

void JoystickUI::Describe(Fields<JoystickUI>& i_Fields)
{
    i_Fields.Add("m_JoystickOutline", &JoystickUI::m_JoystickOutline)
        .Add("m_JoystickHandle", &JoystickUI::m_JoystickHandle)
        .Add("m_Resting", &JoystickUI::m_Resting)
        .Add("m_Canvas", &JoystickUI::m_Canvas)
        .Add("m_CanvasScaler", &JoystickUI::m_CanvasScaler);
}

void JoystickUI::SetRefs()
{
    m_JoystickOutline = FindDeepChild<Image>(GetTransform(), "Joystick Outline");
    m_JoystickHandle = FindDeepChild<Image>(GetTransform(), "Joystick Handle");
}

void JoystickUI::OnEnabled()
{
    if (!m_Canvas)
        m_Canvas = GetComponentInParent<Canvas>();
    if (!m_CanvasScaler)
        m_CanvasScaler = GetComponentInParent<CanvasScaler>();
    InputManager::OnInputDown.Subscribe(this, &JoystickUI::onInputDown);
    InputManager::OnInputUp.Subscribe(this, &JoystickUI::onInputUp);
    GameManagerBase::OnScreenChanged.Subscribe(this, &JoystickUI::onScreenChanged);
    if (!IsShown())
        return GetSceneObject()->SetActive(false);

    // The finger may have come or gone while the screen was closed.
    showHeld(InputManager::Instance()->IsInputDown());
    // Has to run before OnFrame, which reads the outline's size to place the handle. OnFrame is
    // then called at once so that the first picture isn't drawn at an old position.
    setSizes();
    OnFrame();
}

void JoystickUI::OnDisabled()
{
    InputManager::OnInputDown.Unsubscribe(this, &JoystickUI::onInputDown);
    InputManager::OnInputUp.Unsubscribe(this, &JoystickUI::onInputUp);
    GameManagerBase::OnScreenChanged.Unsubscribe(this, &JoystickUI::onScreenChanged);
}

void JoystickUI::OnFrame()
{
    if (!isWired())
        return;
    // An exact comparison is enough, because setSizes stores an unaltered copy of this value.
    if (m_CanvasScaler->MatchWidthOrHeight() != m_CurrentMatchWidthOrHeight)
        setSizes();
    if (!IsShown())
        return;

    const InputManager& input = *InputManager::Instance();
    const float diameter = 2.0f * GameConfig::Instance()->Input.Joystick.Radius;
    RectTransform& outline = *m_JoystickOutline->GetRectTransform();
    // The unscaled outline is as long as the matched side of the reference resolution, so this
    // ratio gives it its size in inches. With a radius of 0.5 and a matched screen side of 4
    // inches, the scale is 1 / 4, a quarter of that side.
    outline.SetLocalScale(Vector3(Math::SafeDivide(diameter, matched(input.GetScreenData().ScreenSizeInch()))));
    // Dividing by the canvas scale turns screen units into canvas units: 300 at a scale factor of
    // 2 becomes 150.
    outline.SetAnchoredPosition(input.JoystickPosition() * Math::SafeDivide(1.0f, m_Canvas->ScaleFactor()));
    // The handle's local position is in outline radii: with an outline 1000 high, a value of 1
    // moves it by 500.
    m_JoystickHandle->GetRectTransform()->SetAnchoredPosition(input.JoystickHandleLocalPosition() * outline.Size().y /
                                                              2.0f);
}

void JoystickUI::showHeld(bool i_IsHeld)
{
    if (!IsShown())
        return;
    SetActive(m_JoystickOutline, i_IsHeld);
    SetActive(m_Resting, !i_IsHeld);
}

void JoystickUI::setSizes()
{
    if (!isWired())
        return;
    m_CurrentMatchWidthOrHeight = m_CanvasScaler->MatchWidthOrHeight();
    const Vector2 size(matched(m_CanvasScaler->ReferenceResolution()));
    m_JoystickOutline->GetRectTransform()->SetSizeDelta(size);
    m_JoystickHandle->GetRectTransform()->SetSizeDelta(size *
                                                       GameConfig::Instance()->Input.Joystick.HandleRadiusMultiplier);
}

// A match value of 0 gives the width, 1 the height, and 0.5 their mean, so 1080 by 1920 gives
// 1500. It uses the stored value, which setSizes therefore renews before it calls this.
float JoystickUI::matched(const Vector2& i_Size) const
{
    return std::lerp(i_Size.x, i_Size.y, Math::Clamp01(m_CurrentMatchWidthOrHeight));
}
}

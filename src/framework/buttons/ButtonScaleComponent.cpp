/*
 * Enlarges its object on a press and brings it back on the release, with one tween that each
 * change replaces. The release comes from the pointer, or from the parent button when it is
 * switched off during a press.
 */
#include "framework/buttons/ButtonScaleComponent.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/buttons/BasicButton.h"
#include "framework/settings/GameConfig.h"

namespace RavixSDK
{
REGISTER_TYPE(ButtonScaleComponent);

void ButtonScaleComponent::Parameters::Describe(Fields<Parameters>& i_Fields)
{
    i_Fields.Add("ScaleOutScale", &Parameters::ScaleOutScale)
        .Add("ScaleOutDuration", &Parameters::ScaleOutDuration)
        .Add("ScaleOutEase", &Parameters::ScaleOutEase)
        .Add("ScaleInDuration", &Parameters::ScaleInDuration)
        .Add("ScaleInEase", &Parameters::ScaleInEase);
}

void ButtonScaleComponent::OnCreated()
{
    // The scale at rest is read here, before a press can change it; the later scales are factors
    // of it.
    m_OriginalScale = GetTransform()->LocalScale();
    if (BasicButton* button = GetComponentInParent<BasicButton>())
        button->OnInteractivityChanged.Subscribe(this, &ButtonScaleComponent::onInteractivityChanged);
}

void ButtonScaleComponent::OnDisabled()
{
    // A game reset may kill the tween while the button is hidden, so it can't be left to finish.
    m_Tween.Complete();
    // Works whichever is disabled first. If the button was, `OnUp` has already run and completing
    // its tween ends at rest. If this part is, the completed press leaves the object enlarged, and
    // clearing the flag keeps the button's reset from starting another tween.
    if (std::exchange(m_IsHeld, false))
        GetTransform()->SetLocalScale(m_OriginalScale);
}

void ButtonScaleComponent::OnDown()
{
    const Parameters& parameters = GameConfig::Instance()->Menus.ButtonScaleParameters;
    m_IsHeld = true;
    scaleTo(parameters.ScaleOutScale, parameters.ScaleOutDuration, parameters.ScaleOutEase);
}

void ButtonScaleComponent::OnUp()
{
    const Parameters& parameters = GameConfig::Instance()->Menus.ButtonScaleParameters;
    m_IsHeld = false;
    scaleTo(1.0f, parameters.ScaleInDuration, parameters.ScaleInEase);
}

void ButtonScaleComponent::scaleTo(float i_Factor, float i_Duration, eEase i_Ease)
{
    m_Tween.Kill();
    // Starting from the recorded scale keeps quick presses from compounding: a factor of 1.15
    // stays 1.15 and doesn't grow to 1.3225.
    m_Tween = Tweens::Scale(GetTransform(), m_OriginalScale * i_Factor, i_Duration).SetEase(i_Ease);
}

void ButtonScaleComponent::onInteractivityChanged(bool i_IsInteractable)
{
    // A button that is switched off under a finger never passes the release on.
    if (m_IsHeld && !i_IsInteractable)
        OnUp();
}
}

/*
 * Passes pointer events on to the button's parts and then to its listeners while the state is
 * `Normal`, and drops them otherwise. `Setup` installs the click and switches the button on;
 * `ResetButton`, which `OnDisabled` runs, switches it off and makes way for the next `Setup`. Both
 * go through `SetInteractivity`, so `SetAssetState` and the interactivity listeners hear of the
 * change.
 */
#include "framework/buttons/BasicButton.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace RavixSDK
{
REGISTER_TYPE(BasicButton);

void BasicButton::Describe(Fields<BasicButton>& i_Fields)
{
    i_Fields.Add("m_Image", &BasicButton::m_Image).Add("m_CanvasGroup", &BasicButton::m_CanvasGroup);
}

void BasicButton::SetRefs()
{
    if (!m_CanvasGroup)
        m_CanvasGroup = GetComponent<CanvasGroup>();
    if (!m_Image)
        m_Image = GetComponent<Image>();
}

void BasicButton::OnEnabled()
{
    // The parts found at the first enabling are kept, so one that is added later goes unheard. A
    // button that found none searches again.
    if (!m_Components.empty())
        return;
    for (IButtonComponent* part : GetComponentsInChildren<IButtonComponent>())
        m_Components.emplace_back(part);
}

void BasicButton::OnDisabled()
{
    ResetButton();
}

void BasicButton::Setup(Callback<> i_ClickedCallback)
{
    if (m_IsSetup)
        return;
    ButtonClickEvent.Clear();
    ButtonClickEvent.Subscribe(std::move(i_ClickedCallback));
    SetInteractivity(true);
    m_IsSetup = true;
}

void BasicButton::SetInteractivity(bool i_IsInteractable)
{
    m_State = i_IsInteractable ? eButtonState::Normal : eButtonState::Disabled;
    SetAssetState(m_State);
    OnInteractivityChanged.Raise(i_IsInteractable);
}

void BasicButton::ResetButton()
{
    // This raises `OnInteractivityChanged` with false. That event isn't cleared below, since
    // `ButtonScaleComponent` subscribes to it just once, in `OnCreated`.
    SetInteractivity(false);
    m_IsSetup = false;
    ButtonClickEvent.Clear();
    OnDownEvent.Clear();
    OnUpEvent.Clear();
    OnClick.Clear();
}

void BasicButton::OnPointerDown(const PointerEvent& i_Event)
{
    if (!IsInteractable())
        return;
    tellParts(&IButtonComponent::OnDown);
    OnDownEvent.Raise(i_Event);
}

void BasicButton::OnPointerUp(const PointerEvent& i_Event)
{
    if (!IsInteractable())
        return;
    tellParts(&IButtonComponent::OnUp);
    OnUpEvent.Raise(i_Event);
}

void BasicButton::OnPointerClick(const PointerEvent& i_Event)
{
    if (!IsInteractable())
        return;
    tellParts(&IButtonComponent::OnClick);
    OnClick.Raise(i_Event);
    ButtonClickEvent.Raise();
}

void BasicButton::setGraphicVisibility(bool i_IsVisible)
{
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(i_IsVisible ? 1.0f : 0.0f);
}

void BasicButton::tellParts(void (IButtonComponent::*i_Notice)())
{
    for (IButtonComponent* part : m_Components)
        if (part)
            (part->*i_Notice)();
}
}

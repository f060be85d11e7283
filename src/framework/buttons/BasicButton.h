#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/buttons/IButtonComponent.h"
#include "framework/buttons/eButtonState.h"

class CanvasGroup;
class Image;

namespace RavixSDK
{
/// The touch button of every screen. Deactivating it drops its click and listeners, so a screen calls `Setup` each time
/// it is enabled.
class BasicButton : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler
{
public:
    static void Describe(Fields<BasicButton>& i_Fields);

    Event<const PointerEvent&> OnDownEvent;
    Event<const PointerEvent&> OnUpEvent;
    Event<const PointerEvent&> OnClick;
    Event<bool> OnInteractivityChanged; ///< Keeps its listeners through a reset.
    Event<> ButtonClickEvent;

    /// Installs the click and makes the button interactable. Ignored until the next reset once it is set up.
    void Setup(Callback<> i_ClickedCallback = {});
    void SetInteractivity(bool i_IsInteractable);
    bool IsInteractable() const override { return m_State == eButtonState::Normal; }
    virtual void ResetButton();

    void OnPointerDown(const PointerEvent& i_Event) override;
    void OnPointerUp(const PointerEvent& i_Event) override;
    void OnPointerClick(const PointerEvent& i_Event) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void SetRefs() override;

protected:
    eButtonState State() const { return m_State; }
    /// For a subclass to show the state.
    virtual void SetAssetState(eButtonState /*i_State*/) {}

    template <class T>
    T* RequestComponent() const
    {
        for (IButtonComponent* part : m_Components)
            if (T* match = dynamic_cast<T*>(part))
                return match;
        return nullptr;
    }

    void setGraphicVisibility(bool i_IsVisible);

    Handle<Image> m_Image;
    Handle<CanvasGroup> m_CanvasGroup;
    bool m_IsSetup = false;

private:
    void tellParts(void (IButtonComponent::*i_Notice)());

    std::vector<Handle<IButtonComponent>> m_Components;
    eButtonState m_State = eButtonState::Normal;
};
}

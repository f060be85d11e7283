#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::UIs
{
/// A slot of the main menu's bar. One slot is active at a time, and activating it opens what it stands for.
class TMenuButton : public Component
{
public:
    enum class eButtonType
    {
        Home,
        Skin,
        Weapon,
        Locked,
        Card
    };

    static inline StaticEvent<eButtonType> OnClicked;
    static inline StaticEvent<eButtonType> OnActivate;

    static void Describe(Fields<TMenuButton>& i_Fields);

    bool IsActive() const { return m_Active && m_Active->IsActiveInHierarchy(); }

    void OnCreated() override;
    void OnDestroying() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void SetRefs() override;

protected:
    virtual eButtonType Type() const = 0;
    virtual void onActivated() {}

private:
    void onClicked();
    void onButtonClicked(eButtonType i_Type);
    void activate();
    void deactivate();
    /// A reset shows the home page and hides the shops, so the bar shows Home, whether or not it is on screen.
    void onGameReset();

    Handle<RavixSDK::BasicButton> m_Button;
    Handle<SceneObject> m_InActive;
    Handle<SceneObject> m_Active;
};
}

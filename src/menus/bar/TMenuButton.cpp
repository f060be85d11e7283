/*
 * Keeps the slots of the bar in step through the static OnClicked event. A tap raises it with the
 * slot's type, and each enabled slot compares that type with its own and activates or deactivates
 * itself, so the slots need no knowledge of each other. Clicks are followed only while enabled,
 * game resets from creation to destruction.
 */
#include "menus/bar/TMenuButton.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/buttons/BasicButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/loop/GameManagerBase.h"

using namespace RavixSDK;

namespace Ravix::Game::UIs
{
void TMenuButton::Describe(Fields<TMenuButton>& i_Fields)
{
    i_Fields.Add("m_Button", &TMenuButton::m_Button)
        .Add("m_InActive", &TMenuButton::m_InActive)
        .Add("m_Active", &TMenuButton::m_Active);
}

void TMenuButton::SetRefs()
{
    m_Button = GetComponentInChildren<BasicButton>(true);
    m_InActive = FindDeepChild<SceneObject>(GetTransform(), "InActive");
    m_Active = FindDeepChild<SceneObject>(GetTransform(), "Active");
}

void TMenuButton::OnCreated()
{
    // Treated like a tap on Home: a Home slot that is not yet active opens its page, and another
    // slot that shows as active is switched off.
    onButtonClicked(eButtonType::Home);
    GameManagerBase::OnGameReset.Subscribe(this, &TMenuButton::onGameReset);
}

void TMenuButton::OnDestroying()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &TMenuButton::onGameReset);
}

void TMenuButton::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &TMenuButton::onClicked});
    OnClicked.Subscribe(this, &TMenuButton::onButtonClicked);
}

void TMenuButton::OnDisabled()
{
    OnClicked.Unsubscribe(this, &TMenuButton::onButtonClicked);
}

void TMenuButton::onClicked()
{
    // Raising Locked would deactivate the slot in use, so a locked slot raises nothing.
    if (Type() != eButtonType::Locked)
        OnClicked.Raise(Type());
}

void TMenuButton::onButtonClicked(eButtonType i_Type)
{
    if (i_Type == Type())
        activate();
    else
        deactivate();
}

void TMenuButton::activate()
{
    // A tap on the active slot stops here, so its page is not opened again.
    if (IsActive())
        return;
    SetActive(m_Active, true);
    SetActive(m_InActive, false);
    onActivated();
    OnActivate.Raise(Type());
}

void TMenuButton::deactivate()
{
    if (!IsActive())
        return;
    SetActive(m_Active, false);
    SetActive(m_InActive, true);
}

void TMenuButton::onGameReset()
{
    const bool isHome = Type() == eButtonType::Home;
    // Set directly, because IsActive is false while the bar is hidden: deactivate would return
    // early, and activate would run the slot's action again.
    SetActive(m_Active, isHome);
    SetActive(m_InActive, !isHome);
}
}

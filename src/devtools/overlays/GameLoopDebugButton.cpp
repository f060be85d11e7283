/*
 * Passes a click on to the manager further up the scene, together with the type set for this
 * button. SetRefs finds the manager and the button, and OnEnabled then connects the click.
 */
#include "devtools/overlays/GameLoopDebugButton.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"

REGISTER_TYPE(GameLoopDebugButton);

void GameLoopDebugButton::Describe(Fields<GameLoopDebugButton>& i_Fields)
{
    i_Fields.Add("m_Type", &GameLoopDebugButton::m_Type)
        .Add("m_Manager", &GameLoopDebugButton::m_Manager)
        .Add("m_Button", &GameLoopDebugButton::m_Button);
}

void GameLoopDebugButton::OnEnabled()
{
    // Done at each enabling rather than once, as a button loses its click when it is hidden.
    if (m_Button)
        m_Button->Setup({this, &GameLoopDebugButton::onClick});
}

void GameLoopDebugButton::SetRefs()
{
    m_Manager = GetComponentInParent<GameLoopDebugButtonManager>();
    m_Button = GetComponent<RavixSDK::BasicButton>();
}

void GameLoopDebugButton::onClick()
{
    if (m_Manager)
        m_Manager->OnButtonClick(m_Type);
}

/*
 * Shows its root only from a set level on, and answers a tap with the transition that resets the
 * game.
 */
#include "menus/buttons/ResetButton.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/buttons/BasicButton.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/storage/StorageManager.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(ResetButton);

constexpr int FirstLevelWithReset = 3;

void ResetButton::Describe(Fields<ResetButton>& i_Fields)
{
    i_Fields.Add("m_Root", &ResetButton::m_Root).Add("m_Button", &ResetButton::m_Button);
}

void ResetButton::OnEnabled()
{
    // Checked only on enable: hidden at level 2, shown at level 3. A level gained in the meantime
    // counts at the next enable.
    SetActive(m_Root, RavixSDK::StorageManager::Instance()->CurrentLevel() >= FirstLevelWithReset);
    if (m_Button)
        m_Button->Setup({this, &ResetButton::onClick});
}

void ResetButton::onClick()
{
    m_Button->ResetButton();
    Screen_Transition::GameReset();
}
}

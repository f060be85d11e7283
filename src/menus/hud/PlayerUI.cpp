/*
 * Only registers the component and its three handles, the root and the two bars, with the field
 * system.
 */
#include "menus/hud/PlayerUI.h"

#include "engine/core/data/Fields.h"
#include "framework/widgets/ProgressBar.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(PlayerUI);

void PlayerUI::Describe(Fields<PlayerUI>& i_Fields)
{
    i_Fields.Add("m_Root", &PlayerUI::m_Root)
        .Add("m_HealthBar", &PlayerUI::m_HealthBar)
        .Add("m_DefenseBar", &PlayerUI::m_DefenseBar);
}
}

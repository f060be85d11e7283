/*
 * Starts a match on the first stage of the list, whichever stage was selected before.
 */
#include "menus/buttons/PlayButton.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "match/stages/StageManager.h"

using Ravix::Game::Levels::Stages::StageManager;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(PlayButton);

void PlayButton::Describe(Fields<PlayButton>& i_Fields)
{
    i_Fields.Add("m_Button", &PlayButton::m_Button);
}

void PlayButton::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &PlayButton::onClick});
}

void PlayButton::onClick()
{
    StageManager* stages = StageManager::Instance();
    stages->SelectStage(stages->GetStage(0));
    // Ends the one start of this showing; OnEnabled sets the button up again.
    m_Button->ResetButton();
}
}

/*
 * Puts a highlight mask over the first stage tile while the screen is open. The screen closes
 * itself when a stage is selected, when the no-connection event comes, or when the watch, polled
 * once a frame, reports the mask's target lost. The two event subscriptions last from enabling to
 * disabling.
 */
#include "menus/tutorials/stage/Screen_TutorialStageSelect.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/HighlightMask.h"
#include "framework/events/EventManager.h"
#include "match/stages/StageManager.h"
#include "match/tiles/StageItem.h"

using Ravix::Game::Levels::Stages::StageManager;
using Ravix::Game::Managers::EventManager;

REGISTER_TYPE(Screen_TutorialStageSelect);

void Screen_TutorialStageSelect::Describe(Fields<Screen_TutorialStageSelect>& i_Fields)
{
    i_Fields.Base<TMenuScreen>().Add("m_Unmask", &Screen_TutorialStageSelect::m_Unmask);
}

void Screen_TutorialStageSelect::OnEnabled()
{
    StageManager::OnSelectStage.Subscribe(this, &Screen_TutorialStageSelect::onStageSelect);
    EventManager::OnNoConnection::Register(this, &Screen_TutorialStageSelect::onNoConnection);
    // The screen can be enabled more than once, so the watch starts afresh each time.
    m_Watch.Restart();
    setupTarget();
}

void Screen_TutorialStageSelect::OnFrame()
{
    if (!m_Watch.IsLost(m_Unmask))
        return;
    m_Watch.Restart();
    Close();
}

void Screen_TutorialStageSelect::OnDisabled()
{
    StageManager::OnSelectStage.Unsubscribe(this, &Screen_TutorialStageSelect::onStageSelect);
    EventManager::OnNoConnection::UnRegister(this, &Screen_TutorialStageSelect::onNoConnection);
}

void Screen_TutorialStageSelect::setupTarget()
{
    const auto tiles = StageManager::Instance()->StageItems();
    // With no tiles, or a null first one, no target is set here, and closing is left to the watch
    // and the events.
    if (m_Unmask && !tiles.empty() && tiles.front())
        m_Unmask->SetTarget(RectTransform::Of(*tiles.front()));
}

/*
 * Decides each frame whether the developers' buttons show, and carries out their actions on the
 * GameManager. The settings and the game's state govern the whole set, while m_ShowButtons folds
 * the row alone. Clicks on the row come in through OnButtonClick; the switch and hide buttons are
 * wired here by setUpButtons.
 */
#include "devtools/overlays/GameLoopDebugButtonManager.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/GameConfig.h"

using namespace RavixSDK;

REGISTER_TYPE(GameLoopDebugButtonManager);

void GameLoopDebugButtonManager::Describe(Fields<GameLoopDebugButtonManager>& i_Fields)
{
    i_Fields.Add("m_SwitchButtonState", &GameLoopDebugButtonManager::m_SwitchButtonState)
        .Add("m_HideButton", &GameLoopDebugButtonManager::m_HideButton)
        .Add("m_ButtonsParent", &GameLoopDebugButtonManager::m_ButtonsParent)
        .Add("m_ShowButtons", &GameLoopDebugButtonManager::m_ShowButtons);
}

void GameLoopDebugButtonManager::OnEnabled()
{
    setUpButtons();
}

void GameLoopDebugButtonManager::OnFrame()
{
    const eGameState state = GameManager::Instance()->GameState;
    // Any other state hides the set, even while the settings ask for it.
    const bool isVisible = GameConfig::Instance()->Debug.ShowGameLoopButtons() &&
                           (state == eGameState::Playing || state == eGameState::Idle);
    for (const BasicButton* button : {m_SwitchButtonState.Get(), m_HideButton.Get()})
        if (button)
            button->GetSceneObject()->SetActive(isVisible);
    // m_ShowButtons is left alone while the set is hidden, so the row comes back folded or
    // unfolded as it was.
    if (m_ButtonsParent)
        m_ButtonsParent->SetActive(isVisible && m_ShowButtons);
    // A button forgets its click whenever it is hidden.
    if (isVisible)
        setUpButtons();
}

void GameLoopDebugButtonManager::OnButtonClick(eGameLoopDebugType i_Type)
{
    GameManager* game = GameManager::Instance();
    switch (i_Type)
    {
    case eGameLoopDebugType::Complete:
        return game->LevelCompleted();
    // The flag to GameOver is all that separates the two failures: false here, true for the plain
    // one.
    case eGameLoopDebugType::FailedWithRevive:
        return game->GameOver(false);
    case eGameLoopDebugType::Failed:
        return game->GameOver(true);
    case eGameLoopDebugType::PrevLevel:
        return game->SimulatePrevLevel();
    case eGameLoopDebugType::NextLevel:
        return game->SimulateNextLevel();
    case eGameLoopDebugType::ResetLevel:
        return game->ResetLevel();
    case eGameLoopDebugType::ResetGame:
        return game->ResetGame();
    case eGameLoopDebugType::ToggleGDPR:
        return;
    }
}

void GameLoopDebugButtonManager::setUpButtons()
{
    // Setup runs again on each visible frame, so the actions keep nothing of their own and work on
    // the current members and settings.
    if (m_SwitchButtonState)
        m_SwitchButtonState->Setup({this, [this] { m_ShowButtons = !m_ShowButtons; }});
    // This changes the setting itself, so the next OnFrame hides everything, this button included;
    // showing it again takes a change of that setting from elsewhere.
    if (m_HideButton)
        m_HideButton->Setup({this, [] { GameConfig::Instance()->Debug.SetShowGameLoopButtons(false); }});
}

/*
 * Owns the stage being played and carries out the choice and unlocking of stages. SelectStage
 * replaces the current stage by a copy of the chosen template, tells the listeners and opens the
 * next screen; a game reset destroys that copy. Stages earned by level are unlocked on enabling
 * and again at each transition to the main menu. The entries belong to the list in the game's
 * settings, so the pointers given out here point into it.
 */
#include "match/stages/StageManager.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "match/stages/Stage.h"
#include "match/stages/StageDataEditor.h"
#include "match/tiles/StageItemController.h"

namespace Ravix::Game::Levels::Stages
{
using namespace RavixSDK;
using Managers::eTransitionType;
using Managers::EventManager;

REGISTER_TYPE(StageManager);

void StageManager::Describe(Fields<StageManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>().Add("m_ItemController", &StageManager::m_ItemController);
}

void StageManager::OnEnabled()
{
    unlockLeveledStages();
    GameManagerBase::OnGameReset.Subscribe(this, &StageManager::destroyStage);
    EventManager::OnTransitionPreHideComplete::Register(this, &StageManager::onTransitionPreHideComplete);
}

void StageManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &StageManager::destroyStage);
    EventManager::OnTransitionPreHideComplete::UnRegister(this, &StageManager::onTransitionPreHideComplete);
}

std::span<StageData> StageManager::GetStages() const
{
    // No list in the settings gives an empty span, which makes GetStage return null and the
    // unlocking loop do nothing.
    StageDataEditor* list = GameConfig::Instance()->Levels.Stages;
    return list ? list->Stages() : std::span<StageData>();
}

StageData* StageManager::GetStage(int i_Index) const
{
    const std::span<StageData> stages = GetStages();
    // The lower bound is tested before the cast, which would turn a negative index into a huge
    // one.
    return i_Index >= 0 && i_Index < std::ssize(stages) ? &stages[static_cast<size_t>(i_Index)] : nullptr;
}

std::span<const Handle<StageItem>> StageManager::StageItems() const
{
    return m_ItemController ? m_ItemController->StageItems() : std::span<const Handle<StageItem>>();
}

void StageManager::SelectStage(StageData* i_Stage)
{
    // Both checks come before any change, so a refused choice leaves the current stage and
    // selection as they were.
    if (!i_Stage || !i_Stage->Stage)
        return Log::Error("No Level Template Found");
    if (!i_Stage->Theme)
        return Log::Error("No Theme Found");

    if (i_Stage->IsNew())
        i_Stage->NotificationShown();
    CurrentStageData = i_Stage;
    SelectedStageIndex = i_Stage->Index;
    // The old stage goes before the new one is made, as CurrentStage can refer to only one of
    // them.
    destroyStage();
    CurrentStage = Instantiate(i_Stage->Stage, GetTransform());
    // Raised once the selection and the new stage are in place, so listeners can read both.
    OnSelectStage.Raise(i_Stage);

    // Below the first matchmaking level the match opens directly, without the matchmaking screen.
    if (StorageManagerBase::Instance()->CurrentLevel() < FirstMatchMakingLevel)
        Screen_Transition::Open(eTransitionType::Gameplay);
    else
        MenuManagerBase::Instance()->OpenMenuScreen("Screen_MatchMaking");
}

void StageManager::UnlockStage(StageData* i_Stage)
{
    if (!i_Stage)
        return;
    i_Stage->Unlock();
    // Only this path raises the event; stages unlocked by level do so without it.
    OnUnlockStage.Raise(i_Stage);
}

void StageManager::destroyStage()
{
    if (CurrentStage)
        Destroy(CurrentStage->GetSceneObject());
    // Cleared at once, so a second call, such as a reset followed by a new choice, doesn't destroy
    // the same stage again.
    CurrentStage = nullptr;
}

void StageManager::unlockLeveledStages()
{
    for (StageData& stage : GetStages())
        if (stage.UnlockMethod == Enums::eUnlockMethod::Level && stage.IsLevelReached())
            stage.Unlock();
}

void StageManager::onTransitionPreHideComplete(eTransitionType i_Type)
{
    // Coming back to the menu is when a level gained in a match is taken into account.
    if (i_Type == eTransitionType::MainMenu)
        unlockLeveledStages();
}
}

#pragma once

#include "framework/events/EventManager.h"
#include "framework/services/Singleton.h"
#include "match/stages/StageData.h"

#include <span>

namespace Ravix::Game::Levels::Stages
{
class StageItem;
class StageItemController;

/// Makes the selected stage and starts its match, unlocks stages as levels are reached, and clears up at a game reset.
class StageManager : public RavixSDK::Singleton<StageManager>
{
public:
    using StageEvent = StaticEvent<StageData*>;

    /// From this level on, matchmaking comes before a fight.
    static constexpr int FirstMatchMakingLevel = 3;

    /// After the stage's object is made.
    static inline StageEvent OnSelectStage;
    static inline StageEvent OnUnlockStage;
    static inline StageEvent OnClickStage;

    static void Describe(Fields<StageManager>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    std::span<StageData> GetStages() const;
    /// Null outside the list.
    StageData* GetStage(int i_Index) const;
    StageData* GetSelectedStage() const { return GetStage(SelectedStageIndex); }
    /// The main menu's tiles.
    std::span<const Handle<StageItem>> StageItems() const;

    /// Starts a match there, without asking whether it is unlocked. An entry that lacks its template or its theme is an
    /// error, and changes nothing.
    void SelectStage(StageData* i_Stage);
    void UnlockStage(StageData* i_Stage);
    void StageClicked(StageData* i_Stage) { OnClickStage.Raise(i_Stage); }

    Handle<Stage> CurrentStage; ///< None between a game reset and the next selection.
    StageData* CurrentStageData = nullptr;
    int SelectedStageIndex = 0;

private:
    void destroyStage();
    void unlockLeveledStages();
    void onTransitionPreHideComplete(Managers::eTransitionType i_Type);

    Handle<StageItemController> m_ItemController;
};
}

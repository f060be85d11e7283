/*
 * Pairs the tiles with the stages by index, and refills them all when enabled and when a stage is
 * unlocked. An unlock that happens while it is disabled is not heard; the next OnEnabled catches
 * up.
 */
#include "match/tiles/StageItemController.h"

#include "engine/core/data/Fields.h"
#include "match/stages/StageData.h"
#include "match/stages/StageManager.h"
#include "match/tiles/StageItem.h"

namespace Ravix::Game::Levels::Stages
{
REGISTER_TYPE(StageItemController);

void StageItemController::Describe(Fields<StageItemController>& i_Fields)
{
    i_Fields.Add("m_Items", &StageItemController::m_Items);
}

void StageItemController::SetRefs()
{
    const std::vector<StageItem*> items = GetComponentsInChildren<StageItem>();
    m_Items.assign(items.begin(), items.end());
}

void StageItemController::OnEnabled()
{
    buildTiles();
    StageManager::OnUnlockStage.Subscribe(this, &StageItemController::onUnlockStage);
}

void StageItemController::OnDisabled()
{
    StageManager::OnUnlockStage.Unsubscribe(this, &StageItemController::onUnlockStage);
}

void StageItemController::buildTiles()
{
    StageManager* manager = StageManager::Instance();
    const size_t stageCount = manager->GetStages().size();
    // Surplus stages get no tile: with 6 stages and 5 tiles the error is logged and the first 5
    // are still shown.
    if (stageCount > m_Items.size())
        Log::Error("{} has {} tiles for {} stages", Name(), m_Items.size(), stageCount);

    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        StageItem* item = m_Items[i];
        if (!item)
            continue;
        // Tiles past the end of the stage list stay hidden: with 3 stages and 5 tiles, the last
        // two are not shown.
        item->Hide();
        if (i < stageCount)
        {
            item->Show();
            item->Initialize(*manager->GetStage(int(i)));
        }
    }
}
}

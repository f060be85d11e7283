/*
 * Turns a tap on a stage's tile into a match or an attempt to unlock the stage. Initialize hands
 * over the stage and refreshes the faces and the badge; until then a tap does nothing. A locked
 * stage is tried by its own unlock method, and a successful unlock goes through StageManager,
 * whose event makes the controller fill the tiles again.
 */
#include "match/tiles/StageItem.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/events/EventManager.h"
#include "framework/storage/StorageManager.h"
#include "loadout/coins/CollectableManager.h"
#include "match/stages/StageData.h"
#include "match/stages/StageManager.h"
#include "match/tiles/TStageItemModule.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RVButton.h"
#include "services/network/NetworkManager.h"

using namespace RavixSDK;

namespace Ravix::Game::Levels::Stages
{
using Enums::eUnlockMethod;

REGISTER_TYPE(StageItem);

void StageItem::Describe(Fields<StageItem>& i_Fields)
{
    i_Fields.Add("m_Notification", &StageItem::m_Notification)
        .Add("m_Button", &StageItem::m_Button)
        .Add("m_RVButton", &StageItem::m_RVButton)
        .Add("m_Modules", &StageItem::m_Modules);
}

void StageItem::SetRefs()
{
    m_Button = GetComponentInChildren<BasicButton>();
    m_RVButton = GetComponentInChildren<RVButton>(true);
    const std::vector<TStageItemModule*> modules = GetComponentsInChildren<TStageItemModule>(true);
    m_Modules.assign(modules.begin(), modules.end());
}

void StageItem::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &StageItem::onClick});
}

void StageItem::Initialize(StageData& i_Stage)
{
    m_StageData = &i_Stage;
    updateModules();
    updateNotification();
}

void StageItem::updateModules()
{
    for (TStageItemModule* module : m_Modules)
        if (module)
            module->Initialize(*m_StageData);
}

void StageItem::updateNotification()
{
    SetActive(m_Notification, m_StageData->IsNew());
}

void StageItem::onClick()
{
    if (!m_StageData)
        return;
    if (m_StageData->IsUnlocked())
        play();
    else
        tryUnlock();
}

void StageItem::play()
{
    // Without a connection the event is the only effect: no stage is selected, and the button is
    // not reset.
    if (!NetworkManager::IsConnected())
        return Managers::EventManager::OnNoConnection::Trigger();
    // SelectStage does not ask whether the stage is unlocked, so the check in onClick is what
    // keeps a locked one from starting.
    StageManager::Instance()->SelectStage(m_StageData);
    m_Button->ResetButton();
}

void StageItem::tryUnlock()
{
    // The video callback runs later, when the tile may hold another stage, so it captures the one
    // that was tapped.
    StageData* stage = m_StageData;
    ::CollectableManager* coins = ::CollectableManager::Instance();
    switch (stage->UnlockMethod)
    {
    case eUnlockMethod::Level:
        // With a required level of 5, a tap at level 5 unlocks and a tap at level 4 does nothing.
        if (StorageManager::Instance()->CurrentLevel() >= stage->RequiredLevel)
            StageManager::Instance()->UnlockStage(stage);
        break;
    case eUnlockMethod::Ads:
        if (m_RVButton && m_RVButton->IsInteractable())
            AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::get_stage_rv,
                                                    {this, [this, stage] { onVideoWatched(*stage); }});
        break;
    case eUnlockMethod::Money:
        if (coins->GetCollectable(eCollectableType::Coin) >= stage->RequiredMoney)
        {
            // The price is taken first, so listeners to the unlock find the balance already
            // reduced. A balance equal to the price is enough.
            coins->SubtractCollectable(eCollectableType::Coin, stage->RequiredMoney);
            StageManager::Instance()->UnlockStage(stage);
        }
        break;
    default:
        break;
    }
}

void StageItem::onVideoWatched(StageData& io_Stage)
{
    // An unlock refreshes the faces through the controller; a video that does not unlock the stage
    // has no such event, so the count is refreshed here.
    if (io_Stage.OnAdWatched())
        StageManager::Instance()->UnlockStage(&io_Stage);
    else
        updateModules();
}
}

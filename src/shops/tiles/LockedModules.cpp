/*
 * Decides which kind of lock a tile shows for an item, and writes what it takes to open it: ads, a
 * level or money. Each appliesTo judges the item it is given, while updateVisual reads the stored
 * m_ItemData without testing it, so an item has to be set by then.
 */
#include "shops/tiles/LockedModules.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/storage/StorageManager.h"
#include "loadout/items/TItemData.h"
#include "services/ads/RVButton.h"
#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Shops
{
using Enums::eUnlockMethod;

REGISTER_TYPE(AdsModule);
REGISTER_TYPE(LevelModule);
REGISTER_TYPE(MoneyModule);

void AdsModule::Describe(Fields<AdsModule>& i_Fields)
{
    i_Fields.Base<TIconModule>().Add("m_AdCount", &AdsModule::m_AdCount).Add("m_RVButton", &AdsModule::m_RVButton);
}

bool AdsModule::appliesTo(const TItemData& i_Item) const
{
    // With 3 ads required, the module applies at 0, 1 and 2 watched, and no longer at 3.
    return i_Item.IsLockedBy(eUnlockMethod::Ads) && i_Item.WatchedAds() < i_Item.RequiredAdsToWatch;
}

void AdsModule::updateVisual()
{
    TIconModule::updateVisual();
    ShowProgress(m_AdCount, m_ItemData->WatchedAds(), m_ItemData->RequiredAdsToWatch);
    // The same placement serves whatever item the module shows.
    if (m_RVButton)
        m_RVButton->Setup(RavixSDK::eRewardVideoPlacements::get_skin_rv, {}, {}, {});
}

void LevelModule::Describe(Fields<LevelModule>& i_Fields)
{
    i_Fields.Base<TIconModule>().Add("m_RequiredLevel", &LevelModule::m_RequiredLevel);
}

bool LevelModule::appliesTo(const TItemData& i_Item) const
{
    // Stops applying once the level is reached, even while the item still counts as locked by
    // level.
    return i_Item.IsLockedBy(eUnlockMethod::Level) && !i_Item.IsLevelReached();
}

void LevelModule::updateVisual()
{
    TIconModule::updateVisual();
    // Progress is the player's current level against the item's, for example 4 of 7.
    ShowProgress(m_RequiredLevel, RavixSDK::StorageManager::Instance()->CurrentLevel(), m_ItemData->RequiredLevel);
}

void MoneyModule::Describe(Fields<MoneyModule>& i_Fields)
{
    i_Fields.Base<TIconModule>().Add("m_RequiredMoney", &MoneyModule::m_RequiredMoney);
}

bool MoneyModule::appliesTo(const TItemData& i_Item) const
{
    // Unlike the other two, this has no progress to test: the price shows for as long as the money
    // lock holds.
    return i_Item.IsLockedBy(eUnlockMethod::Money);
}

void MoneyModule::updateVisual()
{
    TIconModule::updateVisual();
    ShowPrice(m_RequiredMoney, *m_ItemData);
}
}

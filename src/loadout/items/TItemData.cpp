#include "loadout/items/TItemData.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "framework/storage/StorageManager.h"
#include "framework/storage/StoredBool.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/coins/CollectableManager.h"

namespace Ravix::Game::Shops
{
using Enums::eUnlockMethod;
using namespace RavixExtendedMethods::StoredBool;

namespace
{
constexpr const char* UnlockedKey = "IsUnlocked";
constexpr const char* WatchedAdsKey = "WatchedAds";
constexpr const char* NotificationKey = "HasShownNotification";
}

int UnlockRank(eUnlockMethod i_Method)
{
    constexpr std::array order{eUnlockMethod::Unlocked, eUnlockMethod::Level, eUnlockMethod::Money, eUnlockMethod::Ads};
    return static_cast<int>(std::ranges::find(order, i_Method) - order.begin());
}

void TItemData::Describe(Fields<TItemData>& i_Fields)
{
    i_Fields.Add("Name", &TItemData::Name)
        .Add("ItemRarity", &TItemData::ItemRarity)
        .Add("UnlockMethod", &TItemData::UnlockMethod)
        .Add("RequiredLevel", &TItemData::RequiredLevel)
        .Add("RequiredAdsToWatch", &TItemData::RequiredAdsToWatch)
        .Add("RequiredMoney", &TItemData::RequiredMoney)
        .Add("ShopIcon", &TItemData::ShopIcon);
}

bool TItemData::IsUnlocked() const
{
    const std::string key = UnlockedKey + ID();
    if (Index == 0 ||
        !Utils::ProjectUtils::IsInState(UnlockMethod, {eUnlockMethod::Level, eUnlockMethod::Ads, eUnlockMethod::Money}))
        SetBool(key, true);
    return GetBool(key);
}

void TItemData::Unlock()
{
    SetBool(UnlockedKey + ID(), true);
}

void TItemData::Lock()
{
    SetBool(UnlockedKey + ID(), false);
}

bool TItemData::IsAffordable() const
{
    return IsLockedBy(eUnlockMethod::Money) && CollectableManager::Instance()->CoinsAmount() >= RequiredMoney;
}

bool TItemData::IsLevelReached() const
{
    return RavixSDK::StorageManager::Instance()->CurrentLevel() >= RequiredLevel;
}

int TItemData::Requirement() const
{
    switch (UnlockMethod)
    {
    case eUnlockMethod::Level:
        return RequiredLevel;
    case eUnlockMethod::Ads:
        return RequiredAdsToWatch;
    case eUnlockMethod::Money:
        return RequiredMoney;
    default:
        return std::numeric_limits<int>::max();
    }
}

int TItemData::WatchedAds() const
{
    return Store::GetInt(WatchedAdsKey + ID());
}

void TItemData::SetWatchedAds(int i_Count)
{
    Store::SetInt(WatchedAdsKey + ID(), i_Count);
}

bool TItemData::OnAdWatched()
{
    SetWatchedAds(std::min(WatchedAds(), std::numeric_limits<int>::max() - 1) + 1);
    return WatchedAds() >= RequiredAdsToWatch;
}

Color TItemData::getUnlockedMethodColor() const
{
    return Utils::ProjectUtils::GetUnlockMethodColor(UnlockMethod);
}

Color TItemData::getRarityColor() const
{
    return Utils::ProjectUtils::GetRarityColor(ItemRarity);
}

std::string TItemData::makeID(std::string_view i_Shop) const
{
    return fmt::format("{}_{}_{}", i_Shop, Name, Index);
}

bool TItemData::require(bool i_IsPresent, std::string_view i_What) const
{
    if (!i_IsPresent)
        Log::Error("The item {} has no {}", ID(), i_What);
    return i_IsPresent;
}

bool TNotifyingItemData::HasShownNotification() const
{
    return GetBool(NotificationKey + ID(), UnlockMethod == eUnlockMethod::Unlocked);
}

void TNotifyingItemData::SetHasShownNotification(bool i_HasShown)
{
    SetBool(NotificationKey + ID(), i_HasShown);
}

bool TNotifyingItemData::IsNew() const
{
    return IsUnlocked() && UnlockMethod == eUnlockMethod::Level && !HasShownNotification();
}
}

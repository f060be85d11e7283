/*
 * Decides whether an item is unlocked, what unlocking it asks for and whether it is new to the
 * player. Progress lives in the store under a prefix plus the item's ID, so the index must be set
 * before progress is read or written. The name, the method and the requirements are fields of the
 * item instead.
 */
#include "loadout/items/TUnlockable.h"

#include "engine/core/data/Fields.h"
#include "framework/storage/StorageManager.h"
#include "framework/storage/StoredBool.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/coins/CollectableManager.h"

namespace Ravix::Game::Shops
{
using Enums::eUnlockMethod;
using namespace RavixSDK::RavixExtendedMethods::StoredBool;

namespace
{
constexpr const char* UnlockedKey = "IsUnlocked";
constexpr const char* WatchedAdsKey = "WatchedAds";
constexpr const char* NotificationKey = "HasShownNotification";
}

// The place in this order: Unlocked 0, Level 1, Money 2, Ads 3. A method that isn't listed gets 4
// and so ranks last.
int UnlockRank(eUnlockMethod i_Method)
{
    constexpr std::array order{eUnlockMethod::Unlocked, eUnlockMethod::Level, eUnlockMethod::Money, eUnlockMethod::Ads};
    return static_cast<int>(std::ranges::find(order, i_Method) - order.begin());
}

void TUnlockable::Describe(Fields<TUnlockable>& i_Fields)
{
    i_Fields.Add("Name", &TUnlockable::Name)
        .Add("UnlockMethod", &TUnlockable::UnlockMethod)
        .Add("RequiredLevel", &TUnlockable::RequiredLevel)
        .Add("RequiredAdsToWatch", &TUnlockable::RequiredAdsToWatch)
        .Add("RequiredMoney", &TUnlockable::RequiredMoney);
}

bool TUnlockable::IsUnlocked() const
{
    const std::string key = UnlockedKey + ID();
    // Reading also writes: the first item, and one whose method has nothing to meet, are stored as
    // unlocked on each call, so Lock() doesn't last for them.
    if (Index == 0 ||
        !Utils::ProjectUtils::IsInState(UnlockMethod, {eUnlockMethod::Level, eUnlockMethod::Ads, eUnlockMethod::Money}))
        SetBool(key, true);
    return GetBool(key);
}

void TUnlockable::Unlock()
{
    SetBool(UnlockedKey + ID(), true);
}

void TUnlockable::Lock()
{
    SetBool(UnlockedKey + ID(), false);
}

bool TUnlockable::IsAffordable() const
{
    return IsLockedBy(eUnlockMethod::Money) && CollectableManager::Instance()->CoinsAmount() >= RequiredMoney;
}

bool TUnlockable::IsLevelReached() const
{
    return RavixSDK::StorageManager::Instance()->CurrentLevel() >= RequiredLevel;
}

int TUnlockable::Requirement() const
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
        // There is no number to meet here, so the highest int stands in for one.
        return std::numeric_limits<int>::max();
    }
}

int TUnlockable::WatchedAds() const
{
    return Store::GetInt(WatchedAdsKey + ID());
}

void TUnlockable::SetWatchedAds(int i_Count)
{
    Store::SetInt(WatchedAdsKey + ID(), i_Count);
}

bool TUnlockable::OnAdWatched()
{
    // The cap comes before the addition, so a count of 2147483647 stays there instead of
    // overflowing.
    SetWatchedAds(std::min(WatchedAds(), std::numeric_limits<int>::max() - 1) + 1);
    return WatchedAds() >= RequiredAdsToWatch;
}

Color TUnlockable::getUnlockedMethodColor() const
{
    return Utils::ProjectUtils::GetUnlockMethodColor(UnlockMethod);
}

bool TUnlockable::HasShownNotification() const
{
    // Until something is stored, an item that is unlocked from the start counts as already
    // announced.
    return GetBool(NotificationKey + ID(), UnlockMethod == eUnlockMethod::Unlocked);
}

void TUnlockable::SetHasShownNotification(bool i_HasShown)
{
    SetBool(NotificationKey + ID(), i_HasShown);
}

bool TUnlockable::IsNew() const
{
    // Items unlocked by money or ads are never new, only those that a level opened.
    return IsUnlocked() && UnlockMethod == eUnlockMethod::Level && !HasShownNotification();
}
}

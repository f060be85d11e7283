#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "framework/utils/GameEnums.h"

class Sprite;

namespace Ravix::Game::Shops
{
/// The order in which shops list the methods, from 0: `Unlocked`, `Level`, `Money`, `Ads`, anything else.
int UnlockRank(Enums::eUnlockMethod i_Method);

/// One thing that can be unlocked. It lasts as long as its catalogue, so a pointer to it may be kept. What the player
/// has done with it is in the store, under keys made from its `ID`.
class TItemData
{
public:
    static void Describe(Fields<TItemData>& i_Fields);

    virtual ~TItemData() = default;

    /// Holds the index, so an item that moves in its catalogue loses its progress.
    virtual std::string ID() const = 0;
    virtual bool IsSelected() const = 0;

    /// Always true for a catalogue's first item and for one that asks for nothing; reading then stores that.
    bool IsUnlocked() const;
    void Unlock();
    void Lock();

    bool IsLockedBy(Enums::eUnlockMethod i_Method) const { return UnlockMethod == i_Method && !IsUnlocked(); }
    /// Still for sale, at a price that the player can pay.
    bool IsAffordable() const;
    bool IsLevelReached() const;
    /// What its method asks for: a level, a number of videos or a price. Without one, the highest int.
    int Requirement() const;

    int WatchedAds() const;
    void SetWatchedAds(int i_Count);
    /// Counts a video; true when there have been enough.
    bool OnAdWatched();

    Color getUnlockedMethodColor() const;
    Color getRarityColor() const;

    /// Logs an error for what the item lacks in the content.
    virtual void Validate() const {}

    int Index = 0; ///< Its place in the catalogue.
    int Order = 0; ///< Its place among those of its rarity.
    std::string Name;
    Enums::eItemRarity ItemRarity = Enums::eItemRarity::Good;
    Enums::eUnlockMethod UnlockMethod = Enums::eUnlockMethod::Unlocked;
    int RequiredLevel = 0;
    int RequiredAdsToWatch = 0;
    int RequiredMoney = 0;
    Handle<Sprite> ShopIcon;

protected:
    std::string makeID(std::string_view i_Shop) const;
    /// Returns whether it is present.
    bool require(bool i_IsPresent, std::string_view i_What) const;
};

/// An item that announces itself when the player's level has unlocked it.
class TNotifyingItemData : public TItemData
{
public:
    bool HasShownNotification() const;
    void SetHasShownNotification(bool i_HasShown);
    void NotificationShown() { SetHasShownNotification(true); }

    /// Unlocked by level, and not yet looked at.
    bool IsNew() const;
};
}

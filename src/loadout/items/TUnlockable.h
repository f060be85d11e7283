#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "framework/utils/GameEnums.h"

namespace Ravix::Game::Shops
{
/// The order in which shops list the methods, from 0: `Unlocked`, `Level`, `Money`, `Ads`, anything else.
int UnlockRank(Enums::eUnlockMethod i_Method);

/// An entry of a list that the player unlocks: an item or a stage. It lasts as long as its list, so a pointer to it may
/// be kept. What the player has done with it is in the store, under keys made from its `ID`.
class TUnlockable
{
public:
    static void Describe(Fields<TUnlockable>& i_Fields);

    virtual ~TUnlockable() = default;

    /// Holds the index, so an entry that moves in its list loses its progress.
    virtual std::string ID() const = 0;

    /// Always true for a list's first entry and for one that asks for nothing; reading then stores that.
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

    int Index = 0; ///< Its place in the list.
    std::string Name;
    Enums::eUnlockMethod UnlockMethod = Enums::eUnlockMethod::Unlocked;
    int RequiredLevel = 0;
    int RequiredAdsToWatch = 0;
    int RequiredMoney = 0;

protected:
    bool HasShownNotification() const;
    void SetHasShownNotification(bool i_HasShown);
    /// Unlocked by level, and not yet looked at.
    bool IsNew() const;
};

/// An entry that announces itself when the player's level has unlocked it.
template <class Unlockable>
class TNotifying : public Unlockable
{
public:
    using Unlockable::HasShownNotification;
    using Unlockable::IsNew;
    using Unlockable::SetHasShownNotification;

    void NotificationShown() { SetHasShownNotification(true); }
};
}

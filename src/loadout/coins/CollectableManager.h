#pragma once

#include "framework/services/Singleton.h"
#include "framework/settings/CollectableData.h"

/// The player's balances. They live in the store alone, and may go below 0: whoever spends checks first.
class CollectableManager : public RavixSDK::Singleton<CollectableManager>
{
public:
    /// The type, the change (negative when spending) and the new amount.
    using CollectableAmountChangedEvent = StaticEvent<eCollectableType, int, int>;
    using CoinsAmountChangedEvent = StaticEvent<int>;

    static inline CollectableAmountChangedEvent OnCollectableAmountChanged;
    static inline CoinsAmountChangedEvent OnCoinsAmountChanged;

    /// Until something is stored: the type's `InitialValue`, or -1 when the settings don't list it.
    int GetCollectable(eCollectableType i_CollectableType) const;
    virtual void SetCollectable(eCollectableType i_CollectableType, int i_Amount);
    /// These two stop at the ends of an int's range.
    void AddCollectable(eCollectableType i_CollectableType, int i_AddAmount);
    void SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount);

    /// The coin balance, or a number of its own while the settings' `IsUseCollectables` is off.
    int CoinsAmount() const;
    void SetCoinsAmount(int i_Amount);

    /// What is on its way to a balance, such as coins that fly to their counter. It is stored beside the balance from
    /// the frame in which it is promised, and the next start pays what a game that ended early left of it.
    int GetPromised(eCollectableType i_CollectableType) const;
    /// Whoever pays a share of a promise takes it off here in the same frame, so that it is paid exactly once.
    void AddPromised(eCollectableType i_CollectableType, int i_Change);
    /// Pays a share of a promise: what the promise loses, the balance gains.
    void PayPromised(eCollectableType i_CollectableType, int i_Amount);

    void OnFirstFrame() override;
};

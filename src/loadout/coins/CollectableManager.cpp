/*
 * Keeps collectables as integers in the store, each under its type's name, and tells listeners of
 * each change. Adding, subtracting and paying a promise all end in SetCollectable, which writes
 * first and raises the events afterwards. Amounts in flight have keys of their own, and
 * OnFirstFrame settles the one for coins.
 */
#include "loadout/coins/CollectableManager.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Store.h"
#include "framework/settings/GameConfig.h"

REGISTER_TYPE(CollectableManager);

namespace
{
constexpr std::string_view CoinsAmountKey = "CoinsAmount";

const RavixSDK::HUDVariablesEditor& Settings()
{
    return RavixSDK::GameConfig::Instance()->HUD;
}

std::string PromisedKey(eCollectableType i_CollectableType)
{
    return fmt::format("{}InFlight", EnumName(i_CollectableType));
}

// Sums are taken in 64 bits and cut back here: 2147483647 plus 1 stays 2147483647 instead of
// overflowing.
int Saturate(int64_t i_Value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(i_Value, Limits::min(), Limits::max()));
}
}

int CollectableManager::GetCollectable(eCollectableType i_CollectableType) const
{
    const CollectableData* data = Settings().ColletableData.Find(i_CollectableType);
    return Store::GetInt(EnumName(i_CollectableType), data ? data->InitialValue : -1);
}

void CollectableManager::SetCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    // Taken before the write, as the old amount can't be read afterwards. From 50 to 30 the change
    // is -20.
    const int change = Saturate(int64_t{i_Amount} - GetCollectable(i_CollectableType));
    Store::SetInt(EnumName(i_CollectableType), i_Amount);
    OnCollectableAmountChanged.Raise(i_CollectableType, change, i_Amount);
    if (i_CollectableType == eCollectableType::Coin)
        OnCoinsAmountChanged.Raise(i_Amount);
}

void CollectableManager::AddCollectable(eCollectableType i_CollectableType, int i_AddAmount)
{
    SetCollectable(i_CollectableType, Saturate(int64_t{GetCollectable(i_CollectableType)} + i_AddAmount));
}

void CollectableManager::SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount)
{
    SetCollectable(i_CollectableType, Saturate(int64_t{GetCollectable(i_CollectableType)} - i_SubtractAmount));
}

int CollectableManager::CoinsAmount() const
{
    // The two numbers have separate keys, so switching the setting doesn't carry the balance over.
    return Settings().IsUseCollectables ? GetCollectable(eCollectableType::Coin) : Store::GetInt(CoinsAmountKey);
}

void CollectableManager::SetCoinsAmount(int i_Amount)
{
    // SetCollectable raises the coin event itself, so leaving here keeps it from being raised
    // twice.
    if (Settings().IsUseCollectables)
        return SetCollectable(eCollectableType::Coin, i_Amount);
    Store::SetInt(CoinsAmountKey, i_Amount);
    OnCoinsAmountChanged.Raise(i_Amount);
}

int CollectableManager::GetPromised(eCollectableType i_CollectableType) const
{
    return Store::GetInt(PromisedKey(i_CollectableType));
}

void CollectableManager::AddPromised(eCollectableType i_CollectableType, int i_Change)
{
    const std::string key = PromisedKey(i_CollectableType);
    // A promise settled to 0 loses its key: 5 promised and -5 added delete it, while 5 and -3
    // store 2.
    if (const int promised = Saturate(int64_t{GetPromised(i_CollectableType)} + i_Change); promised != 0)
        Store::SetInt(key, promised);
    else
        Store::DeleteKey(key);
}

void CollectableManager::PayPromised(eCollectableType i_CollectableType, int i_Amount)
{
    if (i_Amount == 0)
        return;
    // The promise shrinks first, so listeners to the balance's events already read what is still
    // in flight.
    AddPromised(i_CollectableType, -i_Amount);
    AddCollectable(i_CollectableType, i_Amount);
}

void CollectableManager::OnFirstFrame()
{
    // Only the game stores an amount in flight, and never one below zero: that is dropped unpaid.
    const eCollectableType type = eCollectableType::Coin;
    if (const int promised = GetPromised(type); promised > 0)
        PayPromised(type, promised);
    else if (promised < 0)
        Store::DeleteKey(PromisedKey(type));
}

/*
 * Combines the stats of the selected weapon and skin, keeps the result in memory and writes it to
 * the store as JSON. Reading is lazy: the first need loads the stored record, and only if that
 * fails are the stats computed anew. After that, each selection event from either shop recomputes
 * them, which includes the one raised when a shop opens.
 */
#include "loadout/managers/StatsManager.h"

#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

#include <cmath>

namespace Ravix::Game::Managers
{
using Helpers::StatsData;
using Shops::Skins::SkinShopManager;
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(StatsManager);

namespace
{
constexpr std::pair<std::string_view, float StatsData::*> StoredStats[] = {{"Health", &StatsData::Health},
                                                                           {"Stamina", &StatsData::Stamina},
                                                                           {"Damage", &StatsData::Damage},
                                                                           {"CoolDown", &StatsData::CoolDown}};

// No item, or an item without a configuration, adds default stats, so callers need no null checks.
StatsData StatsOf(const auto* i_Item)
{
    const auto* config = i_Item ? i_Item->GetConfig() : nullptr;
    return config ? config->Stats : StatsData();
}
}

std::optional<StatsManager::StatsSave> StatsManager::StatsSave::Load()
{
    const Json record = Json::Parse(RavixSDK::StorageManager::Instance()->SavedStats()).value_or(Json());
    StatsSave loaded;
    for (const auto& [name, stat] : StoredStats)
    {
        const Json& value = record["Stats"][name];
        // All four stats must be present and fit a float, or the whole record is refused and
        // initialize computes a new one. The range is tested before the cast because converting a
        // larger double to float is undefined.
        if (!value.IsNumber() || std::abs(value.Number()) > std::numeric_limits<float>::max())
            return std::nullopt;
        loaded.Stats.*stat = static_cast<float>(value.Number());
    }
    return loaded;
}

void StatsManager::StatsSave::Save(const StatsData& i_Stats)
{
    Stats = i_Stats;
    Json values;
    for (const auto& [name, stat] : StoredStats)
        values.Set(name, Stats.*stat);
    RavixSDK::StorageManager::Instance()->SetSavedStats(Json().Set("Stats", values).Dump());
}

void StatsManager::OnEnabled()
{
    SkinShopManager::OnSelectItem.Subscribe(this, &StatsManager::onItemSelected);
    WeaponShopManager::OnSelectItem.Subscribe(this, &StatsManager::onItemSelected);
}

void StatsManager::OnDisabled()
{
    SkinShopManager::OnSelectItem.Unsubscribe(this, &StatsManager::onItemSelected);
    WeaponShopManager::OnSelectItem.Unsubscribe(this, &StatsManager::onItemSelected);
}

const StatsData& StatsManager::GetStats()
{
    // Fills m_SaveData one way or the other, so the dereference below always has a value.
    initialize();
    return m_SaveData->Stats;
}

void StatsManager::Save()
{
    const StatsData weapon = StatsOf(WeaponShopManager::Instance()->SelectedWeapon());
    // The shops store a selection before they raise OnSelectItem, so this already reads the new
    // item.
    m_SaveData.emplace().Save(weapon.Combine(StatsOf(SkinShopManager::Instance()->SelectedSkin())));
    // Raised last, so a listener that calls GetStats finds the new record and does not start
    // another Save.
    OnStateUpdated.Raise();
}

void StatsManager::initialize()
{
    if (!m_SaveData)
        m_SaveData = StatsSave::Load();
    if (!m_SaveData)
        Save();
}
}

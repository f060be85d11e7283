#pragma once

#include "framework/services/Singleton.h"
#include "loadout/configs/StatsData.h"

#include <optional>

namespace Ravix::Game::Shops
{
class TItemData;
}

namespace Ravix::Game::Managers
{
/// Keeps the sum of the equipped weapon's and skin's stats in the store, and renews it at every selection.
class StatsManager : public RavixSDK::Singleton<StatsManager>
{
public:
    /// The stored record, a JSON text.
    struct StatsSave
    {
        /// Nothing when the store holds no valid record.
        static std::optional<StatsSave> Load();
        void Save(const Helpers::StatsData& i_Stats);

        Helpers::StatsData Stats;
    };

    static inline StaticEvent<> OnStateUpdated;

    void OnEnabled() override;
    void OnFirstFrame() override { initialize(); }
    void OnDisabled() override;

    const Helpers::StatsData& GetStats();
    void Save();

private:
    void initialize();
    void onItemSelected(Shops::TItemData*) { Save(); }

    std::optional<StatsSave> m_SaveData; ///< Nothing until it is first needed.
};
}

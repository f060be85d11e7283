#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/collections/SerializedDictionary.h"
#include "loadout/configs/StatsData.h"

namespace Ravix::Game::Helpers
{
/// Base of the settings that hold one configuration for each item name. Each is a file of its own in content/items/.
template <class Config>
class TConfigSection : public Asset
{
public:
    using Dictionary = SerializedDictionary<std::string, Config>;

    /// Null for an unknown name.
    Config* GetConfig(std::string_view i_Name) { return m_Configs.Find(std::string(i_Name)); }

    /// Zeros for an unknown name.
    StatsData GetStats(std::string_view i_Name)
    {
        const Config* config = GetConfig(i_Name);
        return config ? config->Stats : StatsData();
    }

    const std::string& SheetID() const { return m_SheetID; }
    void SetSheetID(std::string i_SheetID) { m_SheetID = std::move(i_SheetID); }

protected:
    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        for (const auto& [name, config] : m_Configs)
            names.push_back(name);
        return names;
    }

    std::string m_SheetID;
    Dictionary m_Configs;
};
}

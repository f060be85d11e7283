#pragma once

#include "loadout/configs/FightCardConfig.h"
#include "loadout/configs/TConfigSection.h"

namespace Ravix::Game::FightCards
{
/// The fight cards' configurations: `GamePlay.FightCards` of the settings.
class FightCardVariableEditor : public Helpers::TConfigSection<FightCardConfig>
{
public:
    using FightCardDataDictionary = Dictionary;

    static void Describe(Fields<FightCardVariableEditor>& i_Fields);

    /// At editing time: takes its numbers from the sheet. A failure is an error in the log.
    void ImportData();

    std::vector<std::string> GetCardNames() const { return names(); }
    /// The name of the strike of the first card with that title; empty when there is none.
    std::string GetConfigByVisualName(std::string_view i_Name) const;
};
}

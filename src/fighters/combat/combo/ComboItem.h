#pragma once

#include "fighters/combat/input/ActionInput.h"
#include "framework/helpers/Enabler.h"
#include "sequencing/conditions/RunConditionsList.h"

namespace Ravix::Game::Combats::Combo
{
/// One step of a combo: a strike, and the press that plays it. In content it may be just the strike.
class ComboItem
{
public:
    static ComboItem Create(Strike::Strike* i_Strike, Input::eActionKey i_Key);
    static void Describe(Fields<ComboItem>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    bool IsDisabled() const { return m_IsDisabled; }
    Input::eActionKey Key() const { return m_Key; }
    Strike::Strike* GetStrike() const { return m_Strike; }
    std::string StrikeName() const;

    /// Whether the press that was consumed last plays this step.
    bool EvaluateTap(const Input::ActionInput& i_Input) const;
    bool EvaluateConditions(const Commands::Args& i_Args) const { return m_Conditions.Check(i_Args); }

private:
    bool m_IsDisabled = false;
    Input::eActionKey m_Key = Input::eActionKey::A;
    Helpers::EnablerFloat m_HasDelay{0.5f}; ///< The least seconds between the last two presses.
    Handle<Strike::Strike> m_Strike;
    Commands::RunConditionsList m_Conditions;
};
}

/*
 * Matches a press against one combo step by key and timing. A step comes from Create or from
 * content, and its conditions are left for the caller to check through EvaluateConditions.
 */
#include "fighters/combat/combo/ComboItem.h"

#include "fighters/combat/strike/Strike.h"

namespace Ravix::Game::Combats::Combo
{
ComboItem ComboItem::Create(Strike::Strike* i_Strike, Input::eActionKey i_Key)
{
    ComboItem item;
    item.m_Strike = i_Strike;
    item.m_Key = i_Key;
    return item;
}

void ComboItem::Describe(Fields<ComboItem>& i_Fields)
{
    i_Fields.Add("m_IsDisabled", &ComboItem::m_IsDisabled)
        .Add("m_Key", &ComboItem::m_Key)
        .Add("m_HasDelay", &ComboItem::m_HasDelay)
        .Add("m_Strike", &ComboItem::m_Strike)
        .Add("m_Conditions", &ComboItem::m_Conditions);
}

// Only the strike is read; the other fields keep their defaults, such as key A.
void ComboItem::FromShorthand(const DataReader& i_Data)
{
    Codec<Handle<Strike::Strike>>::Load(m_Strike, i_Data);
}

std::string ComboItem::StrikeName() const
{
    return m_Strike ? m_Strike->Name() : std::string();
}

bool ComboItem::EvaluateTap(const Input::ActionInput& i_Input) const
{
    if (m_IsDisabled || !m_Strike || m_Key != i_Input.ExecuteKey())
        return false;
    // With a delay of 0.5, presses 0.6 seconds apart match, as do exactly 0.5, but 0.3 fails. A
    // delay that isn't enabled accepts every interval.
    return !m_HasDelay.IsEnabled() || m_HasDelay.Value() <= i_Input.TimeBetweenExecutions();
}
}

/*
 * Passes the chosen card type to each group, which shows or hides its own objects.
 */
#include "shops/selectors/CardTypeSelector.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(CardTypeSelector);

void CardTypeSelector::CardTypeData::Describe(Fields<CardTypeData>& i_Fields)
{
    // The key is a field of the base template, but content knows it as "m_Type".
    i_Fields.Add("m_Type", &CardTypeData::m_Key).Add("m_Objects", &CardTypeData::m_Objects);
}

void CardTypeSelector::Describe(Fields<CardTypeSelector>& i_Fields)
{
    i_Fields.Add("m_Types", &CardTypeSelector::m_Types);
}

void CardTypeSelector::UpdateSelection(Enums::eCardType i_Type)
{
    // Groups that do not match are visited too, since they have to be hidden.
    for (const CardTypeData& group : m_Types)
        group.ShowFor(i_Type);
}
}

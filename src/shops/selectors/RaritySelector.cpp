/*
 * Passes the chosen rarity to each group, which shows or hides its own objects.
 */
#include "shops/selectors/RaritySelector.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(RaritySelector);

void RaritySelector::RarityData::Describe(Fields<RarityData>& i_Fields)
{
    // Content knows the base's key as "m_Rarity" here.
    i_Fields.Add("m_Rarity", &RarityData::m_Key).Add("m_Objects", &RarityData::m_Objects);
}

void RaritySelector::Describe(Fields<RaritySelector>& i_Fields)
{
    i_Fields.Add("m_Rarities", &RaritySelector::m_Rarities);
}

void RaritySelector::UpdateSelection(Enums::eItemRarity i_Rarity)
{
    // Groups act in list order, so an object listed in two of them ends up as the later one sets
    // it.
    for (const RarityData& group : m_Rarities)
        group.ShowFor(i_Rarity);
}
}

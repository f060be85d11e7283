/*
 * Offers the kind of unlock to each group, which shows or hides its own objects.
 */
#include "shops/unlocks/UnlockSelector.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Shops::Unlocks
{
REGISTER_TYPE(UnlockSelector);

void UnlockSelector::UnlockData::Describe(Fields<UnlockData>& i_Fields)
{
    // The key is an eUnlockType here, yet its field name in the data is m_Rarity.
    i_Fields.Add("m_Rarity", &UnlockData::m_Key).Add("m_Objects", &UnlockData::m_Objects);
}

void UnlockSelector::Describe(Fields<UnlockSelector>& i_Fields)
{
    i_Fields.Add("m_Unlocks", &UnlockSelector::m_Unlocks);
}

void UnlockSelector::UpdateSelection(eUnlockType i_Unlock)
{
    for (const UnlockData& group : m_Unlocks)
        group.ShowFor(i_Unlock);
}
}

/*
 * Registers the two reveal modules, and lets the card module add type and damage to the icons and
 * rarities that the base sets.
 */
#include "shops/unlocks/UnlockModules.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Text.h"
#include "loadout/items/FightCardItemData.h"
#include "shops/cards/CardDisplay.h"
#include "shops/selectors/CardTypeSelector.h"

namespace Ravix::Game::Shops::Unlocks
{
REGISTER_TYPE(WeaponUnlockModule);
REGISTER_TYPE(FightCardUnlockModule);

void FightCardUnlockModule::Describe(Fields<FightCardUnlockModule>& i_Fields)
{
    i_Fields.Base<TUnlockModule>()
        .Add("m_Damage", &FightCardUnlockModule::m_Damage)
        .Add("m_TypeSelectors", &FightCardUnlockModule::m_TypeSelectors);
}

void FightCardUnlockModule::initialize(const TItemData& i_Item)
{
    TUnlockModule::initialize(i_Item);
    // The record's type is only a claim about the item, so the class is checked too. An item of
    // another class keeps the base look, and the type and damage stay as they were.
    const auto* card = dynamic_cast<const FightCards::FightCardItemData*>(&i_Item);
    if (!card)
        return;
    for (Helpers::CardTypeSelector* selector : m_TypeSelectors)
        FightCards::ShowType(selector, *card);
    for (Text* damage : m_Damage)
        FightCards::ShowDamage(damage, *card);
}
}

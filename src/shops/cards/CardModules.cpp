/*
 * Fills the faces of an owned card on a shop tile. Both modules read the shared m_ItemData as a
 * fight card and write its values through the display helpers. The item's rarity goes to both,
 * damage and type to one, and the deck mark to the other.
 */
#include "shops/cards/CardModules.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Text.h"
#include "loadout/items/FightCardItemData.h"
#include "shops/selectors/CardTypeSelector.h"
#include "shops/selectors/RaritySelector.h"

namespace Ravix::Game::Shops::FightCards
{
REGISTER_TYPE(InfoModule);
REGISTER_TYPE_AS(UnlockedModule, "CardUnlockedModule");

void InfoModule::Describe(Fields<InfoModule>& i_Fields)
{
    i_Fields.Add("m_Damage", &InfoModule::m_Damage)
        .Add("m_TypeSelector", &InfoModule::m_TypeSelector)
        .Add("m_RaritySelector", &InfoModule::m_RaritySelector);
}

void InfoModule::updateVisual()
{
    // The stored item has the general type. The cast gives null for a missing item or another
    // kind, and the widgets then stay as they were.
    const auto* card = dynamic_cast<const FightCardItemData*>(m_ItemData);
    if (!card)
        return;
    ShowDamage(m_Damage, *card);
    ShowType(m_TypeSelector, *card);
    ShowRarity(m_RaritySelector, *card);
}

void UnlockedModule::Describe(Fields<UnlockedModule>& i_Fields)
{
    i_Fields.Base<TIconModule>()
        .Add("m_RaritySelector", &UnlockedModule::m_RaritySelector)
        .Add("m_InDeck", &UnlockedModule::m_InDeck);
}

void UnlockedModule::updateVisual()
{
    // The base class draws its part first, and does so even if the item turns out not to be a
    // card.
    TIconModule::updateVisual();
    const auto* card = dynamic_cast<const FightCardItemData*>(m_ItemData);
    if (!card)
        return;
    ShowRarity(m_RaritySelector, *card);
    SetActive(m_InDeck, card->IsInDeck());
}
}

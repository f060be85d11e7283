/*
 * Keeps a preview of the selected card up to date while the deck is in the Selection state. It
 * draws once when enabled and again on each deck update, and both paths go through refresh, which
 * reads the state and the card from their managers and stores nothing itself.
 */
#include "shops/deck/SelectionPreview.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/CardTypeSelector.h"
#include "shops/selectors/RaritySelector.h"

using Ravix::Game::Shops::FightCards::FightCardShopManager;

namespace Ravix::Game::Shops::Decks
{
REGISTER_TYPE(SelectionPreview);

void SelectionPreview::Describe(Fields<SelectionPreview>& i_Fields)
{
    i_Fields.Add("m_Root", &SelectionPreview::m_Root)
        .Add("m_Icon", &SelectionPreview::m_Icon)
        .Add("m_Damage", &SelectionPreview::m_Damage)
        .Add("m_RaritySelectors", &SelectionPreview::m_RaritySelectors)
        .Add("m_TypeSelector", &SelectionPreview::m_TypeSelector);
}

void SelectionPreview::OnEnabled()
{
    DeckManager::OnDeckUpdate.Subscribe(this, &SelectionPreview::refresh);
    // Draws at once, as the state may have been set before this component subscribed.
    refresh();
}

void SelectionPreview::OnDisabled()
{
    DeckManager::OnDeckUpdate.Unsubscribe(this, &SelectionPreview::refresh);
}

void SelectionPreview::refresh()
{
    const bool isPlacing = DeckManager::Instance()->State() == eDeckState::Selection;
    // Switched before the card is checked, so leaving Selection hides the preview even if a card
    // is still selected.
    SetActive(m_Root, isPlacing);
    const auto* card = FightCardShopManager::Instance()->SelectedCard();
    if (!isPlacing || !card)
        return;

    for (Helpers::RaritySelector* selector : m_RaritySelectors)
        ShowRarity(selector, *card);
    FightCards::ShowType(m_TypeSelector, *card);
    FightCards::ShowDamage(m_Damage, *card);
    const auto& parameters = FightCardShopManager::ShopData()->ShopParameters;
    // Offset and size come from the shop's common parameters, whereas a DeckShopItem uses its own
    // fields for them.
    ShowIcon(m_Icon, *card, parameters.PreviewOffset, parameters.PreviewSize);
}
}

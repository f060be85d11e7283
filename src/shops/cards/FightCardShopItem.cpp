/*
 * Keeps a card shop tile in step with its card. Initialize assigns the card and draws it; from
 * then on, updates to that card and any change of the deck redraw the tile, while a click on any
 * card refreshes only the badge. A press goes out through FightCardShopManager.
 */
#include "shops/cards/FightCardShopItem.h"

#include "engine/core/data/Fields.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"

namespace Ravix::Game::Shops::FightCards
{
REGISTER_TYPE(FightCardShopItem);

void FightCardShopItem::OnEnabled()
{
    TShopTile::OnEnabled();
    FightCardShopManager::OnClickItem.Subscribe(this, &FightCardShopItem::onClickItem);
    FightCardShopManager::OnUpdateItem.Subscribe(this, &FightCardShopItem::onUpdateItem);
    Decks::DeckManager::OnDeckUpdate.Subscribe(this, &FightCardShopItem::updateVisual);
}

void FightCardShopItem::OnDisabled()
{
    FightCardShopManager::OnClickItem.UnsubscribeAll(this);
    FightCardShopManager::OnUpdateItem.UnsubscribeAll(this);
    Decks::DeckManager::OnDeckUpdate.UnsubscribeAll(this);
}

void FightCardShopItem::Initialize(FightCardItemData* i_Card)
{
    Show();
    m_ItemData = i_Card;
    updateVisual();
}

void FightCardShopItem::onPressed()
{
    // The card is selected before the click is passed on, so whatever the click sets off comes
    // after the selection.
    FightCardShopManager::Instance()->SelectCard(m_ItemData);
    FightCardShopManager::Instance()->ClickCard(m_ItemData);
}

void FightCardShopItem::onUpdateItem(FightCardItemData* i_Card)
{
    // Every enabled tile hears each update, and the name picks out the one that shows this card.
    if (m_ItemData && i_Card && i_Card->Name == m_ItemData->Name)
        updateVisual();
}

void FightCardShopItem::updateVisual()
{
    updateModules(m_ItemData, FightCardShopManager::ShopData()->ShopParameters);
    updateBadge();
}

void FightCardShopItem::updateBadge()
{
    showBadge(m_ItemData && (m_ItemData->IsNew() || m_ItemData->IsAffordable()));
}
}

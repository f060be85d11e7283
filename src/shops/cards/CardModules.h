#pragma once

#include "loadout/items/TItemData.h"
#include "shops/cards/CardDisplay.h"
#include "shops/tiles/TShopItemModule.h"

namespace Ravix::Game::Shops::FightCards
{
/// The damage and type of a card that the player owns.
class InfoModule : public TShopItemModule
{
public:
    static void Describe(Fields<InfoModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override { return i_Item.IsUnlocked(); }
    void updateVisual() override;

    Handle<Text> m_Damage;
    Handle<Helpers::CardTypeSelector> m_TypeSelector;
    Handle<Helpers::RaritySelector> m_RaritySelector;
};

/// The face of a card that the player owns. Content calls it "CardUnlockedModule".
class UnlockedModule : public TIconModule
{
public:
    static void Describe(Fields<UnlockedModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override { return i_Item.IsUnlocked(); }
    void updateVisual() override;

    Handle<Helpers::RaritySelector> m_RaritySelector;
    Handle<SceneObject> m_InDeck;
};
}

#pragma once

#include "loadout/items/FightCardItemData.h"
#include "shops/tiles/TShopTile.h"

namespace Ravix::Game::Shops::FightCards
{
/// A tile of the card shop. Its badge marks a card that a level has just unlocked, or that the player could buy.
class FightCardShopItem : public TShopTile
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void Initialize(FightCardItemData* i_Card);
    FightCardItemData* ItemData() const { return m_ItemData; }

private:
    void onPressed() override;
    void onClickItem(FightCardItemData*) { updateBadge(); }
    void onUpdateItem(FightCardItemData* i_Card);
    void updateVisual();
    void updateBadge();

    FightCardItemData* m_ItemData = nullptr;
};
}

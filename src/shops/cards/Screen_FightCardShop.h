#pragma once

#include "framework/utils/GameEnums.h"
#include "shops/cards/FightCardShopItem.h"
#include "shops/common/TShopScreen.h"

class ScrollView;

namespace Ravix::Game::Shops::FightCards
{
/// All cards of a type in one scrolling grid: the player's own first, then those that are nearest to being earned.
class Screen_FightCardShop : public TShopScreen
{
public:
    static void Describe(Fields<Screen_FightCardShop>& i_Fields);

    void SetRefs() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Handle<FightCardShopItem>>& Items() const { return m_Items; }

private:
    void onTabSelected(eTabType i_Type);
    void onUnlockItem(FightCardItemData*) { onTabSelected(m_CurrentTab); }

    Handle<ScrollView> m_Scroll;
    std::vector<Handle<FightCardShopItem>> m_Items;
    eTabType m_CurrentTab = eTabType::All;
};
}

/*
 * Fills the shop's grid with the cards of the current tab, in sorted order. A tab change and an
 * unlock both lead to onTabSelected, which takes the manager's cards, filters and sorts them, and
 * hands them to the tiles that SetRefs collected. The subscriptions last from OnEnabled to
 * OnDisabled.
 */
#include "shops/cards/Screen_FightCardShop.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/tabs/CardTypeTabs.h"

namespace Ravix::Game::Shops::FightCards
{
namespace
{
// Tuples compare from left to right, so the leading 0 or 1 puts owned cards before locked ones.
// Both returns must deduce the same tuple type, hence the cast and the filler 0. Owned cards of
// one rarity with ranks 1 and 3 both get 1 and then go by requirement.
auto SortKey(const FightCardItemData* i_Card)
{
    const int rank = UnlockRank(i_Card->UnlockMethod);
    // Owned cards go by rarity, and how they were earned only puts the free ones first.
    if (i_Card->IsUnlocked())
        return std::tuple(0, static_cast<int>(i_Card->ItemRarity), std::min(rank, 1), i_Card->Requirement());
    return std::tuple(1, 0, rank, i_Card->Requirement());
}
}

REGISTER_TYPE(Screen_FightCardShop);

void Screen_FightCardShop::Describe(Fields<Screen_FightCardShop>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Scroll", &Screen_FightCardShop::m_Scroll)
        .Add("m_Items", &Screen_FightCardShop::m_Items);
}

void Screen_FightCardShop::SetRefs()
{
    TMenuScreen::SetRefs();
    const auto tiles = GetComponentsInChildren<FightCardShopItem>(true);
    m_Items.assign(tiles.begin(), tiles.end());
}

void Screen_FightCardShop::OnEnabled()
{
    TabController::OnTabUpdate.Subscribe(this, &Screen_FightCardShop::onTabSelected);
    FightCardShopManager::OnUnlockItem.Subscribe(this, &Screen_FightCardShop::onUnlockItem);
}

void Screen_FightCardShop::OnDisabled()
{
    TabController::OnTabUpdate.UnsubscribeAll(this);
    FightCardShopManager::OnUnlockItem.UnsubscribeAll(this);
}

void Screen_FightCardShop::onTabSelected(eTabType i_Type)
{
    m_CurrentTab = i_Type;
    auto cards = FightCardShopManager::Instance()->GetCards();
    if (i_Type != eTabType::All)
        std::erase_if(cards, [type = Utils::ProjectUtils::GetCardType(i_Type)](const FightCardItemData* i_Card) {
            return i_Card->CardType != type;
        });
    // Cards with equal keys keep the order in which the manager gave them.
    std::ranges::stable_sort(cards, {}, SortKey);
    FillTiles(m_Items, cards);
    if (m_Scroll)
        m_Scroll->SetVerticalNormalizedPosition(1.0f);
}
}

/*
 * Decides which faces of an action button are visible for an item. UpdateModule asks the concrete
 * module whether it applies, switches the module's object on or off, and fills in its widgets only
 * when shown. Modules don't know of each other, so their conditions must be kept from overlapping
 * where just one face should show.
 */
#include "shops/actions/ButtonModules.h"

#include "engine/ui/Text.h"
#include "loadout/managers/DeckManager.h"
#include "services/ads/RVButton.h"
#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Shops::ActionButtons
{
REGISTER_TYPE_AS(AdsModule, "ActionAdsModule");
REGISTER_TYPE_AS(MoneyModule, "ActionMoneyModule");
REGISTER_TYPE(EquipModule);

void TButtonModule::UpdateModule(const TItemData* i_ShopItem)
{
    // A null item hides the module, so appliesTo and updateVisual can take a reference.
    const bool isShown = i_ShopItem && appliesTo(*i_ShopItem);
    GetSceneObject()->SetActive(isShown);
    if (isShown)
        updateVisual(*i_ShopItem);
}

void AdsModule::Describe(Fields<AdsModule>& i_Fields)
{
    i_Fields.Add("m_AdCount", &AdsModule::m_AdCount).Add("m_RVButton", &AdsModule::m_RVButton);
}

bool AdsModule::appliesTo(const TItemData& i_Item) const
{
    return i_Item.IsLockedBy(Enums::eUnlockMethod::Ads);
}

void AdsModule::updateVisual(const TItemData& i_Item)
{
    ShowProgress(m_AdCount, i_Item.WatchedAds(), i_Item.RequiredAdsToWatch);
    // The callbacks are left empty because TShopActionButton::tryToUnlock starts the video and
    // handles its reward.
    if (m_RVButton)
        m_RVButton->Setup(RavixSDK::eRewardVideoPlacements::get_skin_rv, {}, {}, {});
}

void MoneyModule::Describe(Fields<MoneyModule>& i_Fields)
{
    i_Fields.Add("m_RequiredMoney", &MoneyModule::m_RequiredMoney);
}

bool MoneyModule::appliesTo(const TItemData& i_Item) const
{
    return i_Item.IsLockedBy(Enums::eUnlockMethod::Money);
}

void MoneyModule::updateVisual(const TItemData& i_Item)
{
    ShowPrice(m_RequiredMoney, i_Item);
}

bool EquipModule::appliesTo(const TItemData& i_Item) const
{
    return i_Item.IsUnlocked() && !i_Item.IsSelected();
}
}

namespace Ravix::Game::Shops::FightCards
{
REGISTER_TYPE(AddToDeckModule);
REGISTER_TYPE(RemoveModule);

bool AddToDeckModule::appliesTo(const TItemData& i_Item) const
{
    // Together with RemoveModule this splits the unlocked cards in two: one in the deck gets
    // Remove, one outside it gets Add, and a locked card gets neither.
    return i_Item.IsUnlocked() && !Decks::DeckManager::Instance()->IsFightCardInDeck(i_Item.Name);
}

bool RemoveModule::appliesTo(const TItemData& i_Item) const
{
    return i_Item.IsUnlocked() && Decks::DeckManager::Instance()->IsFightCardInDeck(i_Item.Name);
}
}

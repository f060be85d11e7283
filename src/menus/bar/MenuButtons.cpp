/*
 * Gives the slots of the bar their actions, and the shop slots a badge. Activating a slot first
 * closes the other shops and then opens its own page. The slot that is left closes nothing itself,
 * so a further shop would have to be added to the closing calls of the others. The badge is worked
 * out from hasNews on enable, at once or after a short delay, and again after the events a slot
 * listens to.
 */
#include "menus/bar/MenuButtons.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::UIs
{
using Shops::FightCards::FightCardShopManager;
using Shops::Skins::SkinShopManager;
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(HomeMenuButton);
REGISTER_TYPE(LockedMenuButton);
REGISTER_TYPE(SkinMenuButton);
REGISTER_TYPE(WeaponMenuButton);
REGISTER_TYPE(CardMenuButton);

namespace
{
constexpr float BadgeDelay = 0.1f;

template <class Manager>
bool IsShowing()
{
    // A screen that is still opening counts as showing too, so a quick change of slot closes it as
    // well.
    return Manager::Instance()->IsShopOpen() || MenuManagerBase::Instance()->IsScreenOpening(Manager::ScreenName);
}

template <class Manager>
void CloseShop()
{
    if (IsShowing<Manager>())
        Manager::Instance()->CloseShop();
}

/// Without the shop's close event, so that the camera stays on the fighter between the skin and weapon shops.
template <class Manager>
void CloseScreen()
{
    if (IsShowing<Manager>())
        MenuManagerBase::Instance()->CloseMenuScreen(Manager::ScreenName);
}
}

void HomeMenuButton::onActivated()
{
    CloseShop<SkinShopManager>();
    CloseShop<WeaponShopManager>();
    CloseShop<FightCardShopManager>();
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_Welcome");
}

void TShopMenuButton::Describe(Fields<TShopMenuButton>& i_Fields)
{
    i_Fields.Base<TMenuButton>().Add("m_Notification", &TShopMenuButton::m_Notification);
}

void TShopMenuButton::updateNotification()
{
    SetActive(m_Notification, hasNews());
}

void TShopMenuButton::updateNotificationSoon()
{
    CallLater(BadgeDelay, &TShopMenuButton::updateNotification);
}

void SkinMenuButton::OnEnabled()
{
    // The base class sets up the button and listens for clicks; without this call the slot would
    // not respond.
    TMenuButton::OnEnabled();
    updateNotification();
    updateOn(SkinShopManager::OnUnlockItem);
    updateOn(SkinShopManager::OnUpdateItem);
    // Whether a skin is affordable depends on the balance as well as on the skin, so a change of
    // balance refreshes the badge.
    updateOn(CollectableManager::OnCollectableAmountChanged);
}

void SkinMenuButton::OnDisabled()
{
    TMenuButton::OnDisabled();
    // updateOn subscribes a lambda, which cannot be named again here, so everything under this
    // owner is removed instead.
    SkinShopManager::OnUnlockItem.UnsubscribeAll(this);
    SkinShopManager::OnUpdateItem.UnsubscribeAll(this);
    CollectableManager::OnCollectableAmountChanged.UnsubscribeAll(this);
}

void SkinMenuButton::onActivated()
{
    // The weapon shop loses only its screen, while the card shop is closed in full.
    CloseScreen<WeaponShopManager>();
    CloseShop<FightCardShopManager>();
    SkinShopManager::Instance()->OpenShop();
}

bool SkinMenuButton::hasNews() const
{
    return std::ranges::any_of(SkinShopManager::Instance()->GetSkins(), &Shops::TItemData::IsAffordable);
}

void WeaponMenuButton::OnEnabled()
{
    TMenuButton::OnEnabled();
    updateNotificationSoon();
    // A change of balance does not matter to this slot, since hasNews asks only for new weapons
    // and not for affordable ones.
    updateOn(WeaponShopManager::OnClickItem);
}

void WeaponMenuButton::OnDisabled()
{
    TMenuButton::OnDisabled();
    WeaponShopManager::OnClickItem.UnsubscribeAll(this);
}

void WeaponMenuButton::onActivated()
{
    CloseScreen<SkinShopManager>();
    CloseShop<FightCardShopManager>();
    WeaponShopManager::Instance()->OpenShop();
}

bool WeaponMenuButton::hasNews() const
{
    return std::ranges::any_of(WeaponShopManager::Instance()->GetWeapons(), &Shops::TNotifyingItemData::IsNew);
}

void CardMenuButton::OnEnabled()
{
    TMenuButton::OnEnabled();
    updateNotificationSoon();
    updateOn(FightCardShopManager::OnClickItem);
    updateOn(FightCardShopManager::OnUpdateItem);
    // The price is paid before the card is unlocked, so the change of balance alone would leave a stale badge.
    updateOn(FightCardShopManager::OnUnlockItem);
    updateOn(CollectableManager::OnCollectableAmountChanged);
}

void CardMenuButton::OnDisabled()
{
    TMenuButton::OnDisabled();
    FightCardShopManager::OnClickItem.UnsubscribeAll(this);
    FightCardShopManager::OnUpdateItem.UnsubscribeAll(this);
    FightCardShopManager::OnUnlockItem.UnsubscribeAll(this);
    CollectableManager::OnCollectableAmountChanged.UnsubscribeAll(this);
}

void CardMenuButton::onActivated()
{
    CloseShop<SkinShopManager>();
    CloseShop<WeaponShopManager>();
    FightCardShopManager::Instance()->OpenShop();
}

bool CardMenuButton::hasNews() const
{
    const auto& cards = FightCardShopManager::Instance()->GetCards();
    // One new card or one affordable card is enough; an empty list gives no badge.
    return std::ranges::any_of(cards, &Shops::TNotifyingItemData::IsNew) ||
           std::ranges::any_of(cards, &Shops::TItemData::IsAffordable);
}
}

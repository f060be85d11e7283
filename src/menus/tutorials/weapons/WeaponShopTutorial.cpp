/*
 * Decides whether the weapon shop tutorial is still due and whether the player can follow it, and
 * ends it when the shop closes. Its state is the weapon tutorial flag in `TutorialManager`, which
 * the tutorial screen also clears once the weapon is equipped.
 */
#include "menus/tutorials/weapons/WeaponShopTutorial.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/tutorials/TutorialManager.h"
#include "shops/gear/Screen_WeaponShop.h"

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(WeaponShopTutorial);

void WeaponShopTutorial::Describe(Fields<WeaponShopTutorial>& i_Fields)
{
    i_Fields.Add("ShopButton", &WeaponShopTutorial::ShopButton)
        .Add("WeaponShop", &WeaponShopTutorial::WeaponShop)
        .Add("InfoButton", &WeaponShopTutorial::InfoButton)
        .Add("VideoPreview", &WeaponShopTutorial::VideoPreview)
        .Add("EquipButton", &WeaponShopTutorial::EquipButton)
        .Add("HomeButton", &WeaponShopTutorial::HomeButton);
}

void WeaponShopTutorial::OnActivate()
{
    // The base's own activation has to be kept, as this override replaces it.
    ShopTutorial::OnActivate();
    WeaponShopManager::OnShopClose.Subscribe(this, &WeaponShopTutorial::onShopClose);
}

void WeaponShopTutorial::OnDeactivate()
{
    WeaponShopManager::OnShopClose.Unsubscribe(this, &WeaponShopTutorial::onShopClose);
}

void WeaponShopTutorial::Finish()
{
    TutorialManager::Instance()->SetIsWeaponTutorialActive(false);
}

const Component* WeaponShopTutorial::ShopScreen() const
{
    return WeaponShop;
}

bool WeaponShopTutorial::isPending() const
{
    return TutorialManager::Instance()->IsWeaponTutorialActive();
}

bool WeaponShopTutorial::canBeFollowed() const
{
    const auto* weapon = WeaponShopManager::Instance()->GetItem(WeaponName);
    // An unknown or locked weapon can't be equipped, and one already selected leaves nothing to
    // teach.
    return weapon && weapon->IsUnlocked() && !weapon->IsSelected();
}

void WeaponShopTutorial::onShopClose()
{
    // Leaving the shop at the tutorial level ends the tutorial even if the weapon was not
    // equipped. After a finished run the flag is already down, and this does nothing.
    if (IsTutorialLevel() && isPending())
        Finish();
}
}

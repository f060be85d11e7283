/*
 * Moves the weapon shop tutorial from step to step as the shop's events arrive. Opening the shop,
 * clicking an item, opening the info screen and finishing the preview each select the next step;
 * selecting an item and closing the shop have handlers of their own.
 */
#include "menus/tutorials/weapons/Screen_WeaponShopTutorial.h"

#include "engine/core/data/Fields.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/tutorials/weapons/WeaponShopSteps.h"
#include "shops/info/Screen_WeaponInfo.h"

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(Screen_WeaponShopTutorial);

void Screen_WeaponShopTutorial::OnEnabled()
{
    selectStep(eTutorialStep::OpenShop);
    selectOn(WeaponShopManager::OnShopOpen, eTutorialStep::SelectWeapon);
    selectOn(WeaponShopManager::OnClickItem, eTutorialStep::SelectInfo);
    selectOn(RavixSDK::Screen_WeaponInfo::OnScreenOpened, eTutorialStep::SelectPreview);
    selectOn(WeaponPreviewStep::OnComplete, eTutorialStep::Equip);
    listen(WeaponShopManager::OnSelectItem, [this] { onWeaponSelected(); });
    listen(WeaponShopManager::OnShopClose, [this] { leave(); });
}

ShopTutorial* Screen_WeaponShopTutorial::tutorial() const
{
    return TutorialManager::Instance()->RequestComponent<WeaponShopTutorial>();
}

void Screen_WeaponShopTutorial::onWeaponSelected()
{
    // A weapon can be selected before the tutorial asks for it, and such a selection must not skip
    // steps.
    if (!isAt(eTutorialStep::Equip))
        return;
    selectStep(eTutorialStep::CloseShop);
    // Cleared before the shop closes, so `WeaponShopTutorial` then finds nothing pending.
    TutorialManager::Instance()->SetIsWeaponTutorialActive(false);
}
}

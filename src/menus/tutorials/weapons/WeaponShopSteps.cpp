/*
 * Gives each step of the weapon shop tutorial its action on activation. Most of them put the mask
 * on a control that the tutorial object holds; the weapon step has to search the shop's grid, and
 * the preview step watches the video instead.
 */
#include "menus/tutorials/weapons/WeaponShopSteps.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "loadout/items/WeaponItemData.h"
#include "shops/gear/Screen_WeaponShop.h"

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
REGISTER_TYPE(OpenWeaponShopStep);
REGISTER_TYPE(SelectWeaponStep);
REGISTER_TYPE(SelectInfoStep);
REGISTER_TYPE(WeaponPreviewStep);
REGISTER_TYPE(EquipWeaponStep);
REGISTER_TYPE(CloseShopStep);

/// Seconds for the shop to fill its grid.
constexpr float GridDelay = 0.1f;

void OpenWeaponShopStep::onActivate()
{
    setMaskTarget(Tutorial().ShopButton);
}

void SelectWeaponStep::onActivate()
{
    // The tile is looked up only after the delay, since searching an unfilled grid would find
    // nothing.
    CallLater(GridDelay, &SelectWeaponStep::highlightTile);
}

void SelectWeaponStep::highlightTile()
{
    if (!Tutorial().WeaponShop)
        return;
    // Stops at the first tile whose item has the tutorial weapon's name. Without a match the mask
    // gets no new target.
    for (const auto& tile : Tutorial().WeaponShop->Items())
        if (tile && tile->ItemData() && tile->ItemData()->Name == WeaponShopTutorial::WeaponName)
            return setMaskTarget(RectTransform::Of(*tile));
}

void SelectInfoStep::onActivate()
{
    setMaskTarget(Tutorial().InfoButton);
}

void WeaponPreviewStep::Describe(Fields<WeaponPreviewStep>& i_Fields)
{
    i_Fields.Base<ShopTutorialStep>().Add("m_Delay", &WeaponPreviewStep::m_Delay);
}

void WeaponPreviewStep::onActivate()
{
    // `OnComplete` is what moves the tutorial screen on to Equip.
    watch(Tutorial().VideoPreview, m_Delay, OnComplete);
}

void EquipWeaponStep::onActivate()
{
    setMaskTarget(Tutorial().EquipButton);
}

void CloseShopStep::onActivate()
{
    setMaskTarget(Tutorial().HomeButton);
}
}

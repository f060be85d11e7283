/*
 * Declares one class for each value of `eTutorialStep`, tied to that value through its template
 * base. The steps hold no reference to one another: `Screen_WeaponShopTutorial` decides which
 * comes next.
 */
#pragma once

#include "engine/core/Event.h"
#include "menus/tutorials/shops/ShopTutorialStep.h"
#include "menus/tutorials/weapons/WeaponShopTutorial.h"

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
// Fixes the tutorial type, so that a step names only its value and reaches the weapon shop's
// controls through `Tutorial()`.
template <eTutorialStep Value>
using TTutorialStep = TShopTutorialStep<WeaponShopTutorial, Value>;

class OpenWeaponShopStep : public TTutorialStep<eTutorialStep::OpenShop>
{
    void onActivate() override;
};

class SelectWeaponStep : public TTutorialStep<eTutorialStep::SelectWeapon>
{
    void onActivate() override;
    void highlightTile();
};

class SelectInfoStep : public TTutorialStep<eTutorialStep::SelectInfo>
{
    void onActivate() override;
};

class WeaponPreviewStep : public TTutorialStep<eTutorialStep::SelectPreview>
{
public:
    // Static, so the tutorial screen can listen without having the step object at hand.
    static inline StaticEvent<> OnComplete;

    static void Describe(Fields<WeaponPreviewStep>& i_Fields);

private:
    void onActivate() override;

    float m_Delay = 5.0f; ///< Unscaled seconds of watching.
};

class EquipWeaponStep : public TTutorialStep<eTutorialStep::Equip>
{
    void onActivate() override;
};

class CloseShopStep : public TTutorialStep<eTutorialStep::CloseShop>
{
    void onActivate() override;
};
}

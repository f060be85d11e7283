#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops::Weapons
{
class WeaponItemData;

/// Opens the info screen on the weapon that was last tapped or equipped.
class WeaponInfoButton : public Component
{
public:
    static void Describe(Fields<WeaponInfoButton>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void remember(WeaponItemData* i_Weapon) { m_WeaponItemData = i_Weapon; }
    void onPressed();

    Handle<RavixSDK::BasicButton> m_Button;
    WeaponItemData* m_WeaponItemData = nullptr;
};
}

#pragma once

#include "loadout/configs/WeaponConfig.h"
#include "loadout/items/TItemData.h"

namespace Ravix::Game::Shops::Weapons
{
class WeaponItemData : public TNotifyingItemData
{
public:
    std::string ID() const override { return makeID("WeaponShop"); }
    bool IsSelected() const override;
    void Validate() const override;

    /// Null when the settings have none of its name.
    Game::Weapons::WeaponConfig* GetConfig() const;
};
}

#pragma once

#include "loadout/configs/SkinConfig.h"
#include "loadout/items/TItemData.h"

namespace Ravix::Game::Shops::Skins
{
class SkinItemData : public TItemData
{
public:
    std::string ID() const override { return makeID("SkinShop"); }
    bool IsSelected() const override;
    void Validate() const override;

    /// Null when the settings have none of its name.
    Game::Skins::SkinConfig* GetConfig() const;
};
}

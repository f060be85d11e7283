#pragma once

#include "fighters/character/TCharacterComponent.h"

class HitBox;

namespace Ravix::Game::Combats::Strike
{
class Strike;
}

namespace Ravix::Game::Characters
{
/// Knows the hit boxes on a fighter's limbs and on whatever it holds.
class HitBoxComponent : public TCharacterComponent
{
public:
    void OnWeaponEquipped(IWeapon* i_Weapon, SceneObject* i_Prop) override;

    /// Those that are active now and that the strike selects.
    std::vector<Handle<HitBox>> GetUsableHitBoxes(const Combats::Strike::Strike& i_Strike);
    void StopTrails();

private:
    Routine readNextFrame();
    void read();

    std::vector<Handle<HitBox>> m_HitBoxes;
};
}

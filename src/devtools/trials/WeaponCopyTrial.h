#pragma once

#include "engine/scene/Component.h"
#include "fighters/combat/CombatTypes.h"

/// Tries out copying a weapon and giving the copy another combo.
class Test : public Component
{
public:
    static void Describe(Fields<Test>& i_Fields);

    void instantiate();
    void addCombobs();

    Handle<Ravix::Game::Combats::Weapon::StrikeWeapon> OriginlAsset;
    Handle<Ravix::Game::Combats::Weapon::StrikeWeapon> InstanciatedAsset;
    Handle<Ravix::Game::Combats::Combo::ComboTree> InstanciatedTree;
    std::vector<Handle<Ravix::Game::Combats::Strike::Strike>> Strikes;
};

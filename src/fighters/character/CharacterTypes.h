#pragma once

// The types that a fighter's parts name to each other, for headers that need no more than their names.

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;
}

namespace Ravix::Game::Combats
{
class Combat;
}

namespace Ravix::Game::Combats::Weapon
{
class IWeapon;
class StrikeWeapon;
}

namespace Ravix::Game::Entities::Characters::Kernel
{
class ICharacterKernel;
}

namespace Ravix::Game::Characters
{
class TBuildData;
class TCharacter;
class TCharacterStateMachine;
class TLogic;

using Animation::AnimationSystem::AnimationController;
using Combats::Combat;
using Combats::Weapon::IWeapon;
using Combats::Weapon::StrikeWeapon;
using Entities::Characters::Kernel::ICharacterKernel;
}

namespace Ravix::Game::Entities::Characters
{
using namespace Game::Characters;
}

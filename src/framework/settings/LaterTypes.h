#pragma once

// The settings hold these types of later folders without knowing them. Only LaterSections.cpp includes their headers.

class AnimationData;

namespace Ravix::Game::Animations
{
class AnimationVariableEditor;
}

namespace Ravix::Game::Datas
{
class AIDataVariableEditor;
class AnimationStateData;
class CharacterDataEditor;
class LeaderboardDataEditor;
class TutorialVariableEditor;
class UIVariableEditor;
}

namespace Ravix::Game::FightCards
{
class FightCardStrikeData;
class FightCardVariableEditor;
}

namespace Ravix::Game::Levels::Stages
{
class StageDataEditor;
}

namespace Ravix::Game::Shops
{
class ShopEditor;
}

namespace Ravix::Game::Skins
{
class SkinVariableEditor;
}

namespace Ravix::Game::Weapons
{
class WeaponVariableEditor;
}

#pragma once

// The settings hold these types of later folders without knowing them. Only LaterSections.cpp includes their headers.

class AnimationData;

namespace Ravix::Animation::AnimationSystem
{
class StateData;
}

namespace Ravix::Game::Animations
{
class AnimationVariableEditor;
}

namespace Ravix::Game::Datas
{
class AIDataVariableEditor;
class CharacterDataEditor;
class FightCardStrikeData;
class FightCardVariableEditor;
class LeaderboardDataEditor;
class SkinVariableEditor;
class TutorialVariableEditor;
class UIVariableEditor;
class WeaponVariableEditor;
}

namespace Ravix::Game::Levels::Stages
{
class StageDataEditor;
}

namespace Ravix::Game::Shops
{
class ShopEditor;
}

/*
 * Groups the gameplay sections, which come to life in two steps. The constructor makes those held
 * by shared_ptr, while those held by Handle stay empty until loading or GameConfig::OnCreated
 * fills them.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/settings/LaterTypes.h"

#include <memory>

namespace RavixSDK
{
struct GamePlayVariableEditorBase
{
};

/// The settings of fighters, items, tutorials and the HUD. Every section is made with it.
struct GamePlayVariableEditor : GamePlayVariableEditorBase
{
    // Defined in LaterSections.cpp, because make_shared needs the complete types that are only
    // declared here.
    GamePlayVariableEditor();
    static void Describe(Fields<GamePlayVariableEditor>& i_Fields);

    std::shared_ptr<Ravix::Game::Datas::CharacterDataEditor> Characters;
    std::shared_ptr<Ravix::Game::Datas::AIDataVariableEditor> Ai;
    Handle<Ravix::Game::Skins::SkinVariableEditor> Skins;
    Handle<Ravix::Game::Weapons::WeaponVariableEditor> Weapons;
    Handle<Ravix::Game::FightCards::FightCardVariableEditor> FightCards;
    std::shared_ptr<Ravix::Game::Datas::LeaderboardDataEditor> Leaderboard;
    std::shared_ptr<Ravix::Game::Datas::TutorialVariableEditor> Tutorial;
    std::shared_ptr<Ravix::Game::Datas::UIVariableEditor> UI;
    Handle<Ravix::Game::Animations::AnimationVariableEditor> Animations;
};
}

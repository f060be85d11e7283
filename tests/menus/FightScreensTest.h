/*
 * Gives fight tests a started game and the steps they share: entering a fight on a chosen level
 * and stage, and reaching the fighters and scene objects. SetUp starts the game before each test,
 * while the fight begins only when a test calls startFight.
 */
#pragma once

#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/events/EventManager.h"
#include "framework/loop/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "match/CharacterManager.h"
#include "match/stages/StageManager.h"
#include "support/SavedGameTest.h"

/// The whole game, with short cuts into a fight.
class FightScreensTest : public SavedGameTest
{
protected:
    using EventManager = Ravix::Game::Managers::EventManager;
    using Fighter = EventManager::Fighter;

    static constexpr int Duel = 0;
    static constexpr int Brawl = 1;

    void SetUp() override { StartGame(); }

    void play(const std::string& i_Steps) { EXPECT_TRUE(Play(i_Steps)); }

    /// The opponents stand still.
    void startFight(int i_Level = 1, int i_Stage = Duel)
    {
        // The level is set before the stage is selected. Opponents are listed and disabled only
        // once the gameplay screen is open and the transition has closed.
        RavixSDK::StorageManager::Instance()->SetCurrentLevel(i_Level);
        auto* stages = Ravix::Game::Levels::Stages::StageManager::Instance();
        stages->SelectStage(stages->GetStage(i_Stage));
        play("until screen Screen_Gameplay\nuntil closed Screen_Transition");
        for (Fighter opponent : opponents())
            opponent->SetEnabled(false);
    }

    static Fighter player() { return Ravix::Game::Entities::Characters::Players::ShortcutPlayer::GetPlayer(); }

    // Builds a new list on each call: all characters with the player's pointer taken out.
    static std::vector<Fighter> opponents()
    {
        const auto all = Ravix::Game::Managers::CharacterManager::Instance()->AllCharacters();
        std::vector<Fighter> fighters(all.begin(), all.end());
        std::erase(fighters, player());
        return fighters;
    }

    // The object must exist, as it is used without a check.
    template <class T>
    static T* find(std::string_view i_Path)
    {
        return Scene::FindObject(i_Path)->GetComponent<T>();
    }
};

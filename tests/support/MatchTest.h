/*
 * Loads the game's main scene for each test and offers shortcuts to its managers, from the choice
 * of a stage to the fighters in it. The constructor prepares the stored settings, loads the scene
 * and runs two frames; StartMatch then leads into play.
 */
#pragma once

#include "engine/host/Host.h"
#include "engine/platform/Store.h"
#include "engine/playtest/UiProbe.h"
#include "fighters/character/TCharacter.h"
#include "framework/loop/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "match/CharacterManager.h"
#include "match/stages/Stage.h"
#include "match/stages/StageManager.h"
#include "support/WorldTest.h"

/// The whole game at its main menu, with consent given and no tutorial to come.
class MatchTest : public WorldTest
{
protected:
    /// Places in the stage list.
    static constexpr int Duel = 0;
    static constexpr int Brawl = 1;

    MatchTest()
    {
        // Stored before the scene loads, so that the game finds these values when it starts.
        Store::SetInt("cons", 1);
        for (const char* topic : {"Video", "Stage", "Weapon", "Card"})
            Store::SetInt(fmt::format("Is{}TutorialActiveTutorial", topic), 0);
        // An EXPECT, because an ASSERT returns from its function, which a constructor doesn't
        // allow.
        EXPECT_TRUE(Scene::Load(Host::MainScene));
        Step(2);
    }

    static Ravix::Game::Levels::Stages::StageManager& Stages()
    {
        return *Ravix::Game::Levels::Stages::StageManager::Instance();
    }

    /// In the order of spawning: 0 is the player.
    static Ravix::Game::Characters::TCharacter* Fighter(size_t i_Index)
    {
        const auto fighters = Ravix::Game::Managers::CharacterManager::Instance()->AllCharacters();
        // Null until that many fighters have spawned.
        return i_Index < fighters.size() ? fighters[i_Index].Get() : nullptr;
    }

    static RavixSDK::eGameState GameState() { return RavixSDK::GameManager::Instance()->GameState; }
    static void SetLevel(int i_Level) { RavixSDK::StorageManager::Instance()->SetCurrentLevel(i_Level); }
    static bool IsOpen(std::string_view i_Screen) { return UiProbe::IsOpen(i_Screen); }

    void StartMatch(int i_Stage)
    {
        Stages().SelectStage(Stages().GetStage(i_Stage));
        // Waits up to 20 s; a timeout fails the test but doesn't stop it.
        EXPECT_TRUE(RunUntil([] { return GameState() == RavixSDK::eGameState::Playing; }, 20.0f));
    }
};

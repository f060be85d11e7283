#pragma once

#include "fighters/ai/AI.h"
#include "fighters/character/BuildData.h"
#include "fighters/combat/Combat.h"
#include "fighters/pilots/Player.h"
#include "fighters/pilots/PlayerLogic.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/input/InputManager.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "loadout/managers/DeckManager.h"
#include "support/WorldTest.h"

/// The real fighters, without the match around them, on the first level after the tutorial.
class FightTest : public WorldTest
{
protected:
    using TCharacter = Ravix::Game::Characters::TCharacter;
    using Action = Ravix::Game::StateMachines::StateMachineUtils;
    using eStrikePhase = Ravix::Game::Characters::eStrikePhase;

    void SetUp() override
    {
        // Its first frame deals the starting deck.
        Ravix::Game::Shops::Decks::DeckManager::Instance();
        Step();
        OpenStage();
    }

    /// The stage before it goes, with its fighters. The dojo has nothing in the way.
    void OpenStage(std::string_view i_Stage = "stages/Dojo.json", int i_Level = 3)
    {
        DestroyNow(m_Stage);
        RavixSDK::StorageManager::Instance()->SetCurrentLevel(i_Level);
        m_Stage = Instantiate(Resources::Load<SceneObject>(i_Stage));
    }

    /// These build and load a fighter. The yaw is in degrees, and 0 faces +z.
    TCharacter& SpawnPlayer(const Vector3& i_Position = Zero, float i_Yaw = 0.0f)
    {
        return enter(R"({"Template": "fighters/Player.json", "Overrides": {"Camera Target": null}})", i_Position,
                     i_Yaw);
    }

    TCharacter& SpawnAI(const Vector3& i_Position, float i_Yaw = 180.0f)
    {
        return enter(R"({"Template": "fighters/AI.json"})", i_Position, i_Yaw);
    }

    /// An opponent that decides nothing.
    TCharacter& SpawnDummy(const Vector3& i_Position, float i_Yaw = 180.0f)
    {
        return enter(R"({"Template": "fighters/AI.json", "Overrides":
                        {"Decisions": {"DefaultAILogicStateMachine": null, "DummyAILogicStateMachine": {}}}})",
                     i_Position, i_Yaw);
    }

    /// Holds the touch joystick in a direction; with no camera, up is +z. It takes a few frames.
    void HoldStick(const Vector2& i_Direction, float i_FrameTime = FrameTime)
    {
        Input::QueueTouch(0, eTouchPhase::Began, StickCenter);
        Step(1, i_FrameTime);
        RavixSDK::InputManager::Instance()->InputDown(0);
        Input::QueueTouch(0, eTouchPhase::Moved, StickCenter + i_Direction * 100.0f);
        RunFor(0.04f, i_FrameTime);
    }

    void ReleaseStick()
    {
        Input::QueueTouch(0, eTouchPhase::Ended, StickCenter);
        RavixSDK::InputManager::Instance()->InputUp(0);
    }

    static auto& Buttons(const TCharacter& i_Player)
    {
        return dynamic_cast<Ravix::Game::Entities::Characters::Players::PlayerLogic&>(*i_Player.Logic());
    }

    static bool Is(const TCharacter& i_Fighter, int i_Action) { return i_Fighter.StateMachine()->IsInState(i_Action); }
    static Vector3 PositionOf(const TCharacter& i_Fighter) { return i_Fighter.MyTransform()->Position(); }
    static float HealthOf(const TCharacter& i_Fighter) { return i_Fighter.GetCombat()->GetHealth().CurrentHealth(); }
    static float EnergyOf(const TCharacter& i_Fighter) { return i_Fighter.GetCombat()->GetEnergy().CurrentEnergy(); }

private:
    static constexpr Vector2 StickCenter{250.0f, 400.0f};

    TCharacter& enter(std::string_view i_Json, const Vector3& i_Position, float i_Yaw)
    {
        using namespace Ravix::Game::Characters;
        TCharacter& fighter = *Spawn(i_Json)->GetComponent<TCharacter>();
        fighter.MyTransform()->SetParent(m_Stage->GetTransform());
        fighter.MyTransform()->SetPose(i_Position, FromEuler(0.0f, i_Yaw, 0.0f));
        if (fighter.IsPlayer())
            fighter.Build(std::make_shared<PlayerBuildData>());
        else
            fighter.Build(AIBuildData::Create());
        fighter.Load();
        return fighter;
    }

    Handle<SceneObject> m_Stage;
};

/*
 * Feeds JSON command lists through the game's own loading and runs them with a chosen self and
 * target, then reads the effect off the fighters, the clock or the error log. A list travels
 * inside a small registered component, so running one means wrapping its text in that component's
 * JSON, spawning it and calling the list it holds. Tests that need fighters call Begin first, and
 * let time pass with RunFor where an effect has to show or to last.
 */
#include "fighters/props/PropComponent.h"
#include "support/DuelTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game;

namespace
{
/// The commands that no shipped strike or reaction runs, and the limits of those that are the player's alone.
class Commands : public DuelTest
{
protected:
    void Run(std::string_view i_Commands, const TCharacter* i_Self, const TCharacter* i_Target)
    {
        // Doubled braces are fmt's escapes: the text "CMD_Haptic", quotes included, becomes
        // {"ListHolder": {"List": ["CMD_Haptic"]}}. As it lands between square brackets, several
        // commands can be passed at once, separated by commas.
        const std::string holder = fmt::format(R"({{"ListHolder": {{"List": [{}]}}}})", i_Commands);
        Spawn(holder)->GetComponent<ListHolder>()->List.Run({i_Self, i_Target});
    }

public:
    // Public, because the registration below names it from outside the class.
    struct ListHolder : Component
    {
        // Run writes its commands under this same key, so the two have to agree.
        static void Describe(Fields<ListHolder>& i_Fields) { i_Fields.Add("List", &ListHolder::List); }

        Ravix::Commands::RunCommandList List;
    };
};

REGISTER_TYPE(Commands::ListHolder);

TEST_F(Commands, NoneNeedsASelfOrATarget)
{
    for (const char* name : {"ChangePosture",
                             "DamageCharacter",
                             "ClearCharacterPrimaryTarget",
                             "PlayGetUpReaction",
                             "CharacterBarsVisibility",
                             "EnableGauntlet",
                             "ForceKillSelfCharacter",
                             "KillSelfCharacter",
                             "CharacterAttachProp",
                             "ChangePropPose",
                             "CharacterRemoveProp",
                             "PlayCharacterGesture",
                             "PlayCharacterStateAnimation",
                             "SetCharacterState",
                             "StopCharacterGesture",
                             "EnableGO",
                             "DisableGO",
                             "SpawnGO",
                             "SpawnGOAtLimb",
                             "SetSelfLayer",
                             "CameraBurstShake",
                             "CameraZoom",
                             "Haptic",
                             "TimeControl",
                             "TriggerImpulse"})
        Run(fmt::format(R"("CMD_{}")", name), nullptr, nullptr);
    Run(R"({"$type": "CMD_Debug", "m_Message": "Here"})", nullptr, nullptr);
    // ElementsAre wants exactly one entry, so an error logged by a command above fails the test
    // just as a missing "Here" does.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Here"));
}

TEST_F(Commands, ActOnTheFighterThatTheyName)
{
    Begin({});
    // The order matters: the stop comes after the gesture has begun, and with m_StopAll false the
    // gesture is expected to play on.
    Run(R"({"$type": "CMD_DamageCharacter", "m_Object": "Target", "m_Damage": 7},
           {"$type": "CMD_ClearCharacterPrimaryTarget", "m_Character": "Target"},
           {"$type": "CMD_PlayCharacterGesture", "m_Character": "Target", "m_Clip": "clips/GetUp.clip.glb",
            "m_Config": {"m_Duration": 5, "m_Speed": 1}},
           {"$type": "CMD_StopCharacterGesture", "m_Character": "Target", "m_StopAll": false},
           "CMD_KillSelfCharacter")",
        m_Player, m_Opponent);
    RunFor(0.5f);
    EXPECT_EQ(HealthLost(m_Opponent), 7.0f);
    EXPECT_EQ(m_Opponent->GetCombat()->GetTargets().Primary(), nullptr);
    EXPECT_EQ(Gesture(m_Opponent), "GetUp");
    // The list ended with a kill command that names nobody, run with the player as self, and the
    // player is expected to outlive it.
    EXPECT_TRUE(m_Player->IsAlive());

    // Self is the opponent this time, so the command reaches the fighter that was the target
    // above. With m_StopAll left out, the gesture ends.
    Run(R"({"$type": "CMD_StopCharacterGesture", "m_Character": "Self"})", m_Opponent, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(Gesture(m_Opponent), "");
}

TEST_F(Commands, AStunnedFighterKeepsItsPostureAndADeadOneStaysDown)
{
    // The reaction has Hit_Body as its one choice, so the name of the gesture tells whether it
    // played.
    constexpr std::string_view GetUp = R"({"$type": "CMD_ChangePosture", "m_Posture": "KnockedDown"},
        {"$type": "CMD_PlayGetUpReaction", "m_Character": "Self",
         "m_Reaction": {"$type": "Reaction", "m_Reactions": ["Hit_Body"]}})";
    Begin({});
    StunOpponent();
    Run(GetUp, m_Opponent, nullptr);
    // The stun blocks the change to KnockedDown but not the reaction that follows in the same
    // list.
    EXPECT_EQ(m_Opponent->GetPosture().PostureType(), Characters::ePostureType::Standing);
    EXPECT_EQ(Gesture(m_Opponent), "Hit_Body");

    m_Player->Kill();
    Run(GetUp, m_Player, nullptr);
    EXPECT_EQ(Gesture(m_Player), "");
}

TEST_F(Commands, APropIsMovedByItsTextId)
{
    Begin({});
    // The id "a" ties the two commands together: the first attaches the fish under it, the second
    // finds the fish by it.
    Run(R"({"$type": "CMD_CharacterAttachProp", "m_Object": "models/props/Fish.glb", "m_UsePropID": true, "m_PropID": "a"},
           {"$type": "CMD_ChangePropPose", "m_UsePropID": true, "m_PropID": "a", "m_LocalPosition": [1, 2, 3]})",
        m_Player, nullptr);
    EXPECT_EQ(m_Player->GetSceneObject()->FindDescendant("Fish(Clone)")->GetTransform()->LocalPosition(),
              Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(Commands, OnlyThePlayerBendsTimeAndKicksProps)
{
    float impulse = 0.0f;
    Managers::EventManager::ObjectImpulseEvent::Register(this, [&](float i_Intensity) { impulse = i_Intensity; });
    for (const bool byPlayer : {true, false})
    {
        Begin({});
        // Cleared for each round, or the player's kick would still be there to read in the
        // opponent's.
        impulse = 0.0f;
        // The target is the player in both rounds, so only the self can make the difference.
        Run(R"("CMD_TimeControl", "CMD_TriggerImpulse")", byPlayer ? m_Player : m_Opponent, m_Player);
        EXPECT_EQ(impulse, byPlayer ? 1.0f : 0.0f);
        // Three samples, each 0.08 after the last: by the player, time runs at full speed, then at
        // 0.05, then at full speed again without a further command. By the opponent it stays at 1
        // throughout.
        for (const float scale : {1.0f, 0.05f, 1.0f})
        {
            RunFor(0.08f);
            EXPECT_EQ(Time::Scale(), byPlayer ? scale : 1.0f);
        }
    }
}
}

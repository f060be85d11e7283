/*
 * Stages a fight between two fighters and records what comes of it. Begin clears the last fight,
 * spawns both fighters with the given gear and lets them settle; a test then presses the attack
 * key, runs frames until a condition holds, and reads the blows, takedowns and deaths. Those
 * records are filled by event handlers registered once in the constructor, and they cover every
 * fighter in the world, not just the player. Begin has to come before anything that uses the
 * player or the opponent.
 */
#pragma once

#include "animation/AnimationController.h"
#include "animation/nodes/AnimGestureBehaviour.h"
#include "engine/animation/AnimationClip.h"
#include "fighters/character/BuildData.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/combat/weapon/WeaponBuilder.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "support/WorldTest.h"

/// The player and an opponent that does only what it is told, from the real templates, on an endless floor.
class DuelTest : public WorldTest
{
protected:
    using TCharacter = Ravix::Game::Characters::TCharacter;
    using Action = Ravix::Game::StateMachines::StateMachineUtils;
    using Names = std::vector<std::string>;

    // Names looked up in the game's own configs when a fighter's build is asked for its weapons.
    struct Gear
    {
        Names Cards{"Punch_ST_001", "Punch_ST_002", "Punch_ST_006", "Punch_TD_001"};
        std::string Weapon = "Gauntlet";
    };

    /// A hit that a fighter took.
    struct Blow
    {
        std::string Strike;
        std::string Reaction; ///< The clip that it set off.
        float Seconds;        ///< Since the strike began.
    };

    static RavixSDK::GamePlayVariableEditor& GamePlay() { return RavixSDK::GameConfig::Instance()->GamePlay; }

    DuelTest()
    {
        using Ravix::Game::Managers::EventManager;
        // The victim's gesture and the attacker's strike are read while the event is being raised,
        // since both may have changed by the time a test looks. Blows from either side land in the
        // same list, in the order of the events.
        EventManager::OnCharacterHitTaken::Register(this, [this](TCharacter* i_Attacker, TCharacter* i_Victim) {
            const auto* machine = i_Attacker->StateMachine();
            m_Blows.push_back({machine->GetStrike()->Name(), Gesture(i_Victim), Time::Now() - machine->StartTime()});
        });
        EventManager::OnCharacterTakeDown::Register(this, [this](TCharacter*, TCharacter*) { ++m_TakeDowns; });
        EventManager::CharacterDeathEvent::Register(this, [this](TCharacter*) { ++m_Deaths; });
    }

    /// With new fighters, who face each other along z; each is the other's target.
    void Begin(const Gear& i_Gear, float i_Distance = 1.5f, int i_Level = 3)
    {
        // Removes extra fighters from AddOpponent too, so none is left to strike in the next
        // fight.
        for (const TCharacter* fighter : Scene::FindAll<TCharacter>())
            DestroyNow(fighter->GetSceneObject());
        // Made once and kept for later calls. A box 2 high, centred at y = -1, has its top at y =
        // 0, where the fighters stand.
        if (!m_Floor)
            m_Floor =
                Spawn(R"({"Layer": "Environment", "BoxCollider": {"Center": [0, -1, 0], "Size": [100, 2, 100]}})");
        // Set before the fighters are spawned, so that they are built with this level current.
        RavixSDK::StorageManager::Instance()->SetCurrentLevel(i_Level);
        m_Player = AddFighter(R"({"Template": "fighters/Player.json", "Overrides": {"Camera Target": null}})", i_Gear);
        m_Opponent = AddOpponent({0.0f, 0.0f, i_Distance}, i_Gear);
        m_Opponent->GetCombat()->GetTargets().SetPrimary(m_Player->GetSceneObject());
        // Cleared after the old fighters are gone but before the 0.3 s of settling, so whatever
        // happens in that time already counts for the new fight.
        m_Blows.clear();
        m_TakeDowns = m_Deaths = 0;
        RunFor(0.3f);
    }

    // Faces -z. The new opponent gets no target here and doesn't replace m_Opponent, so the caller
    // has to keep the pointer; it is good only until the next Begin.
    TCharacter* AddOpponent(const Vector3& i_Position, const Gear& i_Gear)
    {
        return AddFighter(fmt::format(R"({{"Template": "fighters/AI.json",
            "Transform": {{"Position": [{}, {}, {}], "Rotation": [0, 180, 0]}},
            "Overrides": {{"Decisions": {{"DefaultAILogicStateMachine": null, "DummyAILogicStateMachine": {{}}}}}}}})",
                                      i_Position.x, i_Position.y, i_Position.z),
                          i_Gear);
    }

    static void Press(TCharacter* i_Fighter)
    {
        i_Fighter->StateMachine()->InputExecute(Ravix::Game::Combats::Input::eActionKey::A);
    }

    /// Presses in every frame until the condition holds.
    [[nodiscard]] bool MashUntil(TCharacter* i_Fighter, FunctionRef<bool()> i_Condition, float i_FrameTime = FrameTime)
    {
        // The condition is tested first, so no press follows once it holds. Otherwise the comma
        // operator presses and yields false, which keeps RunUntil going for up to 10 s.
        const auto mash = [&] { return i_Condition() || (Press(i_Fighter), false); };
        const bool isMet = RunUntil(mash, 10.0f, i_FrameTime);
        // Drops a press that may still be waiting, so that it doesn't set off another strike after
        // the test has moved on.
        i_Fighter->StateMachine()->CancelInput();
        return isMet;
    }

    static bool IsIn(const TCharacter* i_Fighter, int i_Action)
    {
        return i_Fighter->StateMachine()->IsInState(i_Action);
    }

    // The first step lets a press or a blow take effect. Without it, a fighter that hasn't yet
    // left Move_State would end the wait at once. False means that 10 s passed.
    [[nodiscard]] bool RunUntilFree(const TCharacter* i_Fighter, float i_FrameTime = FrameTime)
    {
        Step(1, i_FrameTime);
        return RunUntil([&] { return IsIn(i_Fighter, Action::Move_State); }, 10.0f, i_FrameTime);
    }

    /// The clip of its newest gesture.
    static std::string Gesture(const TCharacter* i_Fighter)
    {
        // The newest gesture is the last in the list, and it knows its clip only by a number,
        // which is matched against the loaded clips. With no active gesture, or no match, the name
        // is empty.
        const auto& active = i_Fighter->GetAnimationController()->Gestures()->ActiveList();
        for (const AnimationClip* clip : Resources::Loaded<AnimationClip>())
            if (!active.empty() && clip->InstanceId() == active.back()->AnimationClipHash())
                return clip->Name();
        return {};
    }

    static float HealthLost(const TCharacter* i_Fighter)
    {
        const auto& health = i_Fighter->GetCombat()->GetHealth();
        return health.MaxHealth() - health.CurrentHealth();
    }

    // Empties the health directly, with no strike, so no blow is recorded by this call itself; the
    // 0.3 s let the game react.
    void StunOpponent()
    {
        m_Opponent->GetCombat()->GetHealth().SetCurrentHealth(0.0f);
        RunFor(0.3f);
    }

    float Gap() const { return Distance(m_Player->GetTransform()->Position(), m_Opponent->GetTransform()->Position()); }

    Handle<TCharacter> m_Player;
    Handle<TCharacter> m_Opponent;
    std::vector<Blow> m_Blows;
    int m_TakeDowns = 0;
    int m_Deaths = 0;

private:
    // Hands a fighter the weapons of its Gear in place of a saved loadout. It keeps its own copy,
    // so the caller's Gear may go away.
    struct ChosenBuild final : Ravix::Game::Characters::PlayerBuildData
    {
        explicit ChosenBuild(Gear i_Gear) : Chosen(std::move(i_Gear)) {}

        const Ravix::Game::Weapons::WeaponConfig* SpecialWeapon() const override
        {
            return GamePlay().Weapons->GetConfig(Chosen.Weapon);
        }

        Ravix::Game::Characters::WeaponBuild DefaultWeapon() const override
        {
            // The cards keep the order of the Gear, and each call makes a new weapon from them.
            Ravix::Game::Utils::ProjectUtils::StrikeCards cards;
            for (const std::string& name : Chosen.Cards)
                cards.push_back(GamePlay().FightCards->GetConfig(name)->StrikeData());
            return {Ravix::Game::Utils::ProjectUtils::CreateWeapon(cards)};
        }

        Gear Chosen;
    };

    // Build comes before Load, so that the gear is in place when the fighter loads. The template
    // must hold a TCharacter, since the pointer is used unchecked.
    TCharacter* AddFighter(std::string_view i_Json, const Gear& i_Gear)
    {
        auto* fighter = Spawn(i_Json)->GetComponent<TCharacter>();
        fighter->Build(std::make_shared<ChosenBuild>(i_Gear));
        fighter->Load();
        return fighter;
    }

    Handle<SceneObject> m_Floor;
};

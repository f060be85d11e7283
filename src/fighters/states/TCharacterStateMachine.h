#pragma once

#include "fighters/character/CharacterTypes.h"
#include "fighters/combat/input/ActionInput.h"
#include "fighters/combat/reaction/IReaction.h"
#include "fighters/states/StateMachineUtils.h"
#include "fighters/states/TStateMachine.h"
#include "fighters/states/eStrikePhase.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::Game::Characters
{
using Combats::Combo::ComboTree;
using Combats::Input::ActionInput;
using Combats::Input::eActionKey;
using Combats::Reaction::IReaction;
using Combats::Reaction::ReactionInput;
using Combats::Strike::Strike;
using StateMachines::StateMachineUtils;

/// What a fighter is doing, and with what. Its action changes only through the four `To` operations.
class TCharacterStateMachine : public StateMachines::TStateMachine
{
public:
    static void Describe(Fields<TCharacterStateMachine>& i_Fields);

    void SetRefs() override;

    virtual void OnStartUp(TCharacter* i_Character);
    virtual void EnableStateMachine(TCharacter* i_Character);
    virtual void DisableStateMachine();

    using TStateMachine::ChangeState;
    /// Also replaces the runner copies that earlier runs used up: a frame in which an action starts or ends spends
    /// memory anyway, and the runs of the frames between then need not.
    void ChangeState(int i_ID) override;

    void ToMove();
    void ToStrike(StrikeWeapon* i_Weapon, ComboTree* i_ComboTree, int i_ComboId);
    void ToReaction(SceneObject* i_From, IReaction* i_Reaction, const ReactionInput& i_Input);
    /// Spends the roll's energy. A stunned or dead fighter can't.
    void ToRoll();

    /// From `OnStartUp` on.
    ActionInput& Input() { return *m_Input; }
    void InputExecute(eActionKey i_Key) { m_Input->InputExecute(i_Key); }
    void CancelInput() { m_Input->Cancel(); }

    /// A super may start where its first strike begins at once: in the move state with energy left, or in a
    /// strike's recovery once it can be cancelled, unless that strike knocks down.
    bool ValidateSuper() const;
    eStrikePhase Phase() const;

    TCharacter* Character() const { return m_Character; }
    /// Self is the fighter, and the target is whoever its action concerns.
    const Commands::Args& GetArgs() const { return m_Args; }

    /// Outside a strike these are null, and the id is -1.
    StrikeWeapon* Weapon() const { return m_Weapon; }
    ComboTree* GetComboTree() const { return m_ComboTree; }
    Strike* GetStrike() const { return m_Strike; }
    int ComboId() const { return m_ComboId; }
    void ResetComboID() { m_ComboId = -1; }
    /// Of the latest strike, on the fighter's clock.
    float StartTime() const { return m_StartTime; }
    void SetStartTime(float i_Time) { m_StartTime = i_Time; }

    IReaction* ReactionAsset() const { return m_ReactionAsset; }
    const ReactionInput& GetReactionInput() const { return m_ReactionInput; }

protected:
    std::span<const Handle<StateMachines::TState>> States() const override { return m_CharStates; }

private:
    void clearStrike();
    void aimAtPrimaryTarget();
    void onChangeTarget(SceneObject* i_Target);

    std::vector<Handle<StateMachines::TState>> m_CharStates;

    Handle<TCharacter> m_Character;
    std::unique_ptr<ActionInput> m_Input;
    Handle<StrikeWeapon> m_Weapon;
    Handle<ComboTree> m_ComboTree;
    int m_ComboId = -1;
    Handle<Strike> m_Strike;
    Handle<IReaction> m_ReactionAsset;
    ReactionInput m_ReactionInput;
    Commands::Args m_Args;
    float m_StartTime = 0.0f;
};
}

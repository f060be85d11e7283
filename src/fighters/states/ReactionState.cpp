#include "fighters/states/ReactionState.h"

#include "fighters/character/TCharacter.h"
#include "fighters/character/eLayer.h"
#include "fighters/combat/reaction/IReaction.h"
#include "fighters/combat/reaction/ReactionItem.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(ReactionState);

using Combats::Reaction::ReactionOutput;

bool ReactionState::TryToCancel()
{
    if (CurrentTime() < m_StartTime + m_CancelTime)
        return false;
    ForceCancel();
    return true;
}

void ReactionState::ForceCancel()
{
    m_StateMachine->ToMove();
}

void ReactionState::WhenEnter(IStateMachine&)
{
    m_StartTime = CurrentTime();
    const Commands::Args args = m_StateMachine->GetArgs().Clone();
    const ReactionInput input = m_StateMachine->GetReactionInput();

    ReactionOutput output = ReactionOutput::None;
    if (IReaction* reaction = m_StateMachine->ReactionAsset())
        output = reaction->Run(Character(), args, input, reaction->CanRun(Character(), args, input));
    if (!output.Reaction)
    {
        m_StateMachine->ToMove();
        return;
    }

    m_CancelTime = output.CancelTime;
    m_CurrentDuration =
        std::max(Math::SafeDivide(output.Length, output.Speed) - output.ReactionItem->TransitionOut(), 0.0f);
    if (IUnitDriver* driver = DriverOf(Character()))
        driver->SetGravityInfluence(GRAVITY_INFLUENCE_KEY, output.Gravity);
}

void ReactionState::WhenUpdate(IStateMachine&)
{
    if (CurrentTime() - m_StartTime > m_CurrentDuration)
        m_StateMachine->ToMove();
}

void ReactionState::WhenExit(IStateMachine&)
{
    if (IUnitDriver* driver = DriverOf(Character()))
        driver->RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);

    // A reaction may make its fighter safe from hits, since the capsule stays upright while the body lies. Its exit
    // commands come too late to undo that: by then the next action has chosen a layer, as a super already has now.
    SceneObject* fighter = Character()->GetSceneObject();
    if (fighter->Layer() == Enums::LayerNumber(Enums::eLayer::Invisible) && !Character()->GetSuperHandler().InUse())
        fighter->SetLayer(Enums::LayerNumber(Enums::eLayer::Default));
}
}

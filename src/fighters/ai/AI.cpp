/*
 * Registers the opponent's types, with its move and roll states under names of their own.
 */
#include "fighters/ai/AI.h"

#include "engine/core/data/Fields.h"
#include "fighters/ai/AIStates.h"

namespace Ravix::Game::Entities::Characters::AIs
{
REGISTER_TYPE(AI);
REGISTER_TYPE(AIStateMachine);
REGISTER_TYPE_AS(MoveState, "AIMoveState");
REGISTER_TYPE_AS(RollState, "AIRollState");
}

#pragma once

#include "fighters/states/TCharacterStateMachine.h"
#include "fighters/states/TMoveState.h"
#include "fighters/states/TRollState.h"

// An opponent's actions are the plain ones, as it has no stick.
namespace Ravix::Game::Entities::Characters::AIs
{
class AIStateMachine final : public TCharacterStateMachine
{
};

class MoveState final : public TMoveState
{
};

class RollState final : public TRollState
{
};
}

/*
 * Derives the id of each decision state from the hash of its name, so an id changes with the text.
 * The constants pick their names by index: a name put in the middle of the array shifts those
 * after it.
 */
#pragma once

#include "fighters/states/StateNames.h"

namespace Ravix::Game::Utils
{
/// The ids of an opponent's decision states.
struct LogicUtils : StateMachines::StateNames<LogicUtils>
{
    static constexpr std::string_view Names[] = {"Idle State",   "Move To Target State", "Defend State",
                                                 "Attack State", "Retreat State",        "Dodge State"};

    static constexpr int Idle_State = NameHash(Names[0]);
    static constexpr int MoveToTarget_State = NameHash(Names[1]);
    static constexpr int Defend_State = NameHash(Names[2]);
    static constexpr int Attack_State = NameHash(Names[3]);
    static constexpr int Retreat_State = NameHash(Names[4]);
    static constexpr int Dodge_State = NameHash(Names[5]);
};
}

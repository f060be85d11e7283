/*
 * Lists the names of a fighter's action states and derives an id from each, while the look-ups
 * between the two come from the StateNames base.
 */
#pragma once

#include "fighters/states/StateNames.h"

namespace Ravix::Game::StateMachines
{
/// The ids of a fighter's action states.
struct StateMachineUtils : StateNames<StateMachineUtils>
{
    // The constants below pick their names by index, so a new name belongs at the end: put first,
    // it would give Move_State its own hash and shift the rest.
    static constexpr std::string_view Names[] = {"Move State",  "Reaction State", "Strike State",
                                                 "Parry State", "Roll State",     "Idle State"};

    static constexpr int Move_State = NameHash(Names[0]);
    static constexpr int Reaction_State = NameHash(Names[1]);
    static constexpr int Strike_State = NameHash(Names[2]);
    static constexpr int Parry_State = NameHash(Names[3]);
    static constexpr int Roll_State = NameHash(Names[4]);
    static constexpr int Idle_State = NameHash(Names[5]);
};
}

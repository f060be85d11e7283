// What play scripts can do in a fight, and see of one.

#include "devtools/playing/FightBot.h"
#include "engine/core/data/Fields.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/Playtest.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/loop/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "match/CharacterManager.h"

using namespace Ravix::Game;
using namespace RavixSDK;

namespace
{
// Bounds the wait even when the script names no limit and `Fight` works with an infinite one.
constexpr float LongestFight = 600.0f;

bool IsPlaying()
{
    return GameManager::Instance()->GameState == eGameState::Playing;
}

/// From the deciding death on, nothing that the player does matters, and the level ends a moment later.
bool IsDecided()
{
    // The order matters: outside of play the first test settles it, and the character manager is
    // not asked.
    return !IsPlaying() || Managers::CharacterManager::Instance()->IsDecided();
}

// Reads the style, then the optional limit, then insists that nothing is left: `masher 30` is
// taken, `masher 30 5` is refused. A refused step, or a level that doesn't start, returns before
// any touch is queued.
bool Fight(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::optional<eFightStyle> style = ParseEnum<eFightStyle>(io_Arguments.Word());
    const std::optional<float> limit = io_Arguments.AtEnd() ? Math::Infinity : io_Arguments.Number();
    if (!style || !limit || !io_Arguments.AtEnd() ||
        !io_Playtest.Until([] { return IsPlaying(); }, "the level to start"))
        return false;

    FightBot bot(*style);
    const float end = Time::UnscaledNow() + *limit;
    // Both the condition and the work of the wait: each check that finds the fight still open also
    // lets the bot act.
    const auto playOn = [&] {
        const bool isOver = IsDecided() || Time::UnscaledNow() >= end;
        if (!isOver)
            bot.Act();
        return isOver;
    };
    // The result is not looked at, since the thumbs have to come up even when the wait runs out.
    io_Playtest.Until(playOn, "the fight to end", LongestFight);
    bot.LiftThumbs();
    // The lifts are only queued so far; one more step lets the game take them in.
    return io_Playtest.Step();
}

Json Describe(const Characters::TCharacter& i_Fighter)
{
    Combats::Combat& combat = *i_Fighter.GetCombat();
    // A fighter may be between states, in which case `action` is written as an empty string.
    const StateMachines::TState* action = i_Fighter.StateMachine()->Current();
    return Json()
        .Set("player", i_Fighter.IsPlayer())
        .Set("state", EnumName(i_Fighter.State()))
        .Set("action", action ? StateMachines::StateMachineUtils::GetStateName(action->StateID()) : "")
        .Set("health", combat.GetHealth().CurrentHealth())
        .Set("energy", combat.GetEnergy().CurrentEnergy())
        .Set("super", combat.GetSuper().CurrentValue())
        .Set("position", WriteValue(i_Fighter.GetTransform()->Position()));
}

void DumpMatch(Json& o_Dump)
{
    // A script may run on a scene without the game in it, and looking must not make its services.
    if (GameManager::IsInstanceNull())
        return;

    Json fighters = Json::Array();
    for (const Characters::TCharacter* fighter : Managers::CharacterManager::Instance()->AllCharacters())
        if (fighter)
            fighters.Append(Describe(*fighter));
    o_Dump.Set("state", EnumName(GameManager::Instance()->GameState))
        .Set("level", StorageManager::Instance()->CurrentLevel())
        .Set("fighters", std::move(fighters));
}
}

// The styles in the usage text have to match the names in `eFightStyle`, as `ParseEnum` reads the
// word by them.
AT_PROGRAM_START(PlaySteps::Add({"fight", "skilled|masher|idle [SECONDS]", Fight}));
AT_PROGRAM_START(PlaySteps::AddDumpFields(DumpMatch));

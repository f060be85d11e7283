/*
 * Makes the newest player the shared one and plays its win animation.
 */
#include "fighters/pilots/Player.h"

#include "animation/players/AnimationStateData.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Entities::Characters::Players
{
REGISTER_TYPE(Player);

void Player::OnCreated()
{
    // Comes first, so that whatever the base runs on creation can already find this player.
    ShortcutPlayer::Change(this);
    TCharacter::OnCreated();
}

void Player::Celebrate()
{
    const auto& states = RavixSDK::GameConfig::Instance()->Player.WinAnimStates;
    if (states.empty())
        return;
    // An entry of the list may be null, in which case nothing plays.
    if (const auto& state = states[Random::Index(states.size())])
        state->Play(GetAnimationController());
}
}

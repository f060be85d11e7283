#pragma once

#include "engine/core/WorldLocal.h"
#include "fighters/pilots/Player.h"

namespace Ravix::Game::Entities::Characters::Players
{
/// Where the HUD and the match find the player's fighter.
class ShortcutPlayer
{
public:
    /// The one created last; null once that is destroyed.
    static Player* GetPlayer() { return *s_Player; }
    static void Change(Player* i_Player) { *s_Player = i_Player; }

private:
    static inline WorldLocal<Handle<Player>> s_Player;
};
}

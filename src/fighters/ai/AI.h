/*
 * A character that reports that it is not the player.
 */
#pragma once

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// An opponent.
class AI : public TCharacter
{
public:
    bool IsPlayer() const override { return false; }
};
}

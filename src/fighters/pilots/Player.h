#pragma once

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Entities::Characters::Players
{
class Player : public TCharacter
{
public:
    bool IsPlayer() const override { return true; }
    void OnCreated() override;

    /// Plays one of the win states, at random.
    void Celebrate();
};
}

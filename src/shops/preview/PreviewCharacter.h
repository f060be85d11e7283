#pragma once

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Entities::Characters::Previews
{
/// The fighter that shows the deck's combo. Nothing can pause, stun or kill it.
class PreviewCharacter : public TCharacter
{
public:
    bool IsPlayer() const override { return false; }
    void Stun() override {}
    void Kill() override {}

protected:
    void onPause() override {}
    void onResume() override {}
};
}

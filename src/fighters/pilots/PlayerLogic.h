#pragma once

#include "engine/core/math/Vector.h"
#include "fighters/pilots/TLogic.h"

namespace Ravix::Game::Entities::Characters::Players
{
/// Turns the touch buttons into actions, and picks the target that the stick points at. Each button may be pressed at
/// any time: what the fighter can't do now is ignored.
class PlayerLogic : public TLogic
{
public:
    void OnUpdate() override;

    void OnStrike();
    void OnSpecial();
    void OnRoll();
    void Block();

private:
    Vector3 aim() const;
    void selectTarget();
};
}

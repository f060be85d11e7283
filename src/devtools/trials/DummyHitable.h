#pragma once

#include "fighters/combat/hitbox/IHitable.h"

/// A target for trying out strikes: it vanishes when it is hit.
class DummyHitable : public Component, public IHitable
{
public:
    bool AllowHit() const override { return true; }
    void Hit(const Ravix::Commands::Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) override;
};

#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Props
{
/// Base of the props that answer the player's heavy blows, wherever those land.
class TImpulseResponder : public Component
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void onImpulse(float /*i_Intensity*/) {}
};
}

#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace Ravix::Game::UIs::Joystick
{
class TJoyStick;
}

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Where the stick's value comes from.
class TInputValueVector2 : public Authored
{
public:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    /// x is to the right and y forward. Zero inside the dead zone.
    Vector2 Read();

protected:
    virtual Vector2 readRaw() = 0;
};

/// The input manager's floating joystick. Any displacement is full speed.
class InputValueMouseMotionPrimary final : public TInputValueVector2
{
    Vector2 readRaw() override;
};

/// An on-screen joystick: the authored one, or else the first that it finds enabled.
class InputValueJoystick final : public TInputValueVector2
{
public:
    static void Describe(Fields<InputValueJoystick>& i_Fields);

private:
    Vector2 readRaw() override;

    Handle<UIs::Joystick::TJoyStick> m_JoyStick;
};

/// WASD and the arrow keys.
class InputValueVector2MotionPrimary final : public TInputValueVector2
{
    Vector2 readRaw() override;
};
}

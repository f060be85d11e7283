/*
 * Supplies the stick's value from the input manager, an on-screen joystick or the keyboard.
 * Callers go through Read(), which asks the source's readRaw() and then applies the dead zone from
 * the game config, the same for each source. An input manager or joystick that is not there reads
 * as zero.
 */
#include "fighters/kernel/input/InputValues.h"

#include "engine/core/data/Fields.h"
#include "fighters/kernel/input/JoyStick.h"
#include "framework/input/InputManager.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
REGISTER_TYPE(InputValueMouseMotionPrimary);
REGISTER_TYPE(InputValueJoystick);
REGISTER_TYPE(InputValueVector2MotionPrimary);

Vector2 TInputValueVector2::Read()
{
    const Vector2 value = readRaw();
    // The value is not rescaled past the dead zone: with a minimum of 0.2, (0.1, 0.1) gives zero
    // and (0.3, 0) stays 0.3.
    return Length(value) < RavixSDK::GameConfig::Instance()->Player.MinMagnitude ? Vector2(0.0f) : value;
}

Vector2 InputValueMouseMotionPrimary::readRaw()
{
    const RavixSDK::InputManager* input = RavixSDK::InputManager::Instance();
    return input && input->IsInputDown() ? Normalized(input->JoystickDirection()) : Vector2(0.0f);
}

void InputValueJoystick::Describe(Fields<InputValueJoystick>& i_Fields)
{
    i_Fields.Add("m_JoyStick", &InputValueJoystick::m_JoyStick);
}

Vector2 InputValueJoystick::readRaw()
{
    // Looked up on reading, since the joystick may be enabled later than this. One that was found
    // or authored is kept until the handle goes null.
    if (!m_JoyStick)
        m_JoyStick = UIs::Joystick::ShortcutJoystick::GetJoyStick();
    return m_JoyStick ? m_JoyStick->Value() : Vector2(0.0f);
}

Vector2 InputValueVector2MotionPrimary::readRaw()
{
    const auto held = [](eKey i_Key, eKey i_Arrow) {
        return Input::IsKeyHeld(i_Key) || Input::IsKeyHeld(i_Arrow) ? 1.0f : 0.0f;
    };
    // W with D gives (1, 1), normalized to about (0.71, 0.71), so that diagonals are no faster.
    // Opposite keys cancel out.
    return Normalized(Vector2(held(eKey::D, eKey::RightArrow) - held(eKey::A, eKey::LeftArrow),
                              held(eKey::W, eKey::UpArrow) - held(eKey::S, eKey::DownArrow)));
}
}

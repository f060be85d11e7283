/*
 * Holds the input settings with their defaults: drag sensitivity of 1 on both axes and the
 * joystick off. Joystick values keep their own defaults even while IsUseJoystick is false.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace RavixSDK
{
struct InputVariablesEditorBase
{
    struct JoystickData
    {
        static void Describe(Fields<JoystickData>& i_Fields);

        bool IsShowVisuals = false;
        bool IsStatic = false;
        bool IsResetDirection = false;
        float Radius = 120.0f;
        float HandleRadiusMultiplier = 0.25f;
    };

    static void Describe(Fields<InputVariablesEditorBase>& i_Fields);

    Vector2 DragSensitivity{1.0f, 1.0f};
    bool IsUseJoystick = false;
    JoystickData Joystick;
    bool CalculateMultiTouch = false;
};

struct InputVariablesEditor : InputVariablesEditorBase
{
};
}

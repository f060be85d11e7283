/*
 * Describes the input settings in two levels: JoystickData describes its own fields, and the outer
 * section adds the whole joystick as one field named Joystick. A new joystick setting therefore
 * belongs in the nested Describe, not in the outer one.
 */
#include "framework/settings/InputVariablesEditor.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
void InputVariablesEditorBase::JoystickData::Describe(Fields<JoystickData>& i_Fields)
{
    i_Fields.Add("IsShowVisuals", &JoystickData::IsShowVisuals)
        .Add("IsStatic", &JoystickData::IsStatic)
        .Add("IsResetDirection", &JoystickData::IsResetDirection)
        .Add("Radius", &JoystickData::Radius)
        .Add("HandleRadiusMultiplier", &JoystickData::HandleRadiusMultiplier);
}

void InputVariablesEditorBase::Describe(Fields<InputVariablesEditorBase>& i_Fields)
{
    using Self = InputVariablesEditorBase;
    i_Fields.Add("DragSensitivity", &Self::DragSensitivity)
        .Add("IsUseJoystick", &Self::IsUseJoystick)
        .Add("Joystick", &Self::Joystick)
        .Add("CalculateMultiTouch", &Self::CalculateMultiTouch);
}
}

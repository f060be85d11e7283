/*
 * Registers the tuning assets and ties each field to a string name. The strings are written
 * separately from the members, so renaming a member does not change its string.
 */
#include "fighters/kernel/KernelData.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Datas
{
REGISTER_TYPE(MotionData);
REGISTER_TYPE(CharacterControllerData);
REGISTER_TYPE(ModelPositionData);

void MotionData::Describe(Fields<MotionData>& i_Fields)
{
    // The driver adds gravity to an upward speed, so values that pull down are negative.
    // TerminalVelocity is a lower bound: at -53, a speed of -60 becomes -53.
    i_Fields.Add("Speed", &MotionData::Speed)
        .Add("RotationSpeed", &MotionData::RotationSpeed)
        .Add("GravityUpwards", &MotionData::GravityUpwards)
        .Add("GravityDownwards", &MotionData::GravityDownwards)
        .Add("TerminalVelocity", &MotionData::TerminalVelocity)
        .Add("UseAcceleration", &MotionData::UseAcceleration)
        .Add("Acceleration", &MotionData::Acceleration)
        .Add("Deceleration", &MotionData::Deceleration);
}

void CharacterControllerData::Describe(Fields<CharacterControllerData>& i_Fields)
{
    i_Fields.Add("SkinWidth", &CharacterControllerData::SkinWidth)
        .Add("MaxSlope", &CharacterControllerData::MaxSlope)
        .Add("StepHeight", &CharacterControllerData::StepHeight)
        .Add("Height", &CharacterControllerData::Height)
        .Add("Radius", &CharacterControllerData::Radius)
        .Add("Center", &CharacterControllerData::Center);
}

void ModelPositionData::Describe(Fields<ModelPositionData>& i_Fields)
{
    // Rotation holds Euler angles, and all three pose values are applied in the model's local
    // space.
    i_Fields.Add("Position", &ModelPositionData::Position)
        .Add("Rotation", &ModelPositionData::Rotation)
        .Add("Scale", &ModelPositionData::Scale)
        .Add("SmoothTime", &ModelPositionData::SmoothTime);
}
}

#include "sequencing/locations/Location.h"

#include "sequencing/locations/Positions.h"
#include "sequencing/locations/Rotations.h"

const Location Location::None(std::make_shared<PositionNone>(), std::make_shared<RotationNone>());

Location::Location(const Vector3& i_Position) : Location(MakeGoal<PositionConstant>(i_Position), None.Rotation) {}

Location::Location(const Quaternion& i_Rotation) : Location(None.Position, MakeGoal<RotationConstant>(i_Rotation)) {}

Location::Location(const Vector3& i_Position, const Quaternion& i_Rotation)
    : Location(MakeGoal<PositionConstant>(i_Position), MakeGoal<RotationConstant>(i_Rotation))
{
}

Location::Location(std::shared_ptr<const IPosition> i_Position, std::shared_ptr<const IRotation> i_Rotation)
    : Position(std::move(i_Position)), Rotation(std::move(i_Rotation))
{
}

bool Location::HasPosition(const SceneObject* i_Source) const
{
    return Position && Position->HasPosition(i_Source);
}

Vector3 Location::GetPosition(const SceneObject* i_Source) const
{
    return HasPosition(i_Source) ? Position->GetPosition(i_Source) : Zero;
}

bool Location::HasRotation(const SceneObject* i_Source) const
{
    return Rotation && Rotation->HasRotation(i_Source);
}

Quaternion Location::GetRotation(const SceneObject* i_Source) const
{
    return HasRotation(i_Source) ? Rotation->GetRotation(i_Source) : NoRotation;
}

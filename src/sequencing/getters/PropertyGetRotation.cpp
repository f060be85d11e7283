#include "sequencing/getters/PropertyGetRotation.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/scene/Transform.h"

namespace Ravix::GetProperty
{
REGISTER_TYPE(GetRotationIdentity);
REGISTER_TYPE(GetRotationSelf);
REGISTER_TYPE(GetRotationTarget);
REGISTER_TYPE(GetRotationEuler);
REGISTER_TYPE(GetRotationTowardsDirection);

std::unique_ptr<PropertyTypeGetRotation> PropertyTypeGetRotation::CreateFromShorthand(const DataReader& i_Data)
{
    if (auto fixed = FixedFromShorthand<PropertyTypeGetRotation, GetRotationEuler>(i_Data))
        return fixed;
    return SideFromShorthand<PropertyTypeGetRotation, GetRotationSelf, GetRotationTarget>(i_Data);
}

Quaternion PropertyTypeGetRotation::rotationOf(const SceneObject* i_Object, RotationSpace i_Space)
{
    if (!i_Object)
        return NoRotation;
    const Transform* transform = i_Object->GetTransform();
    return i_Space == RotationSpace::Global ? transform->Rotation() : transform->LocalRotation();
}

PropertyGetRotation::PropertyGetRotation() : TPropertyGet(std::make_shared<GetRotationTowardsDirection>()) {}

PropertyGetRotation::PropertyGetRotation(const Quaternion& i_Rotation)
    : TPropertyGet(std::make_shared<GetRotationEuler>(ToEuler(i_Rotation)))
{
}

void GetRotationSelf::Describe(Fields<GetRotationSelf>& i_Fields)
{
    i_Fields.Add("m_Space", &GetRotationSelf::m_Space);
}

std::string GetRotationSelf::String() const
{
    return fmt::format("{0} Self", EnumName(m_Space));
}

void GetRotationTarget::Describe(Fields<GetRotationTarget>& i_Fields)
{
    i_Fields.Add("m_Space", &GetRotationTarget::m_Space);
}

std::string GetRotationTarget::String() const
{
    return fmt::format("{0} Target", EnumName(m_Space));
}

GetRotationEuler::GetRotationEuler(const Transform* i_Transform)
    : GetRotationEuler(i_Transform ? i_Transform->EulerAngles() : Zero)
{
}

void GetRotationEuler::Describe(Fields<GetRotationEuler>& i_Fields)
{
    i_Fields.Add("m_X", &GetRotationEuler::m_X).Add("m_Y", &GetRotationEuler::m_Y).Add("m_Z", &GetRotationEuler::m_Z);
}

std::string GetRotationEuler::String() const
{
    return fmt::format("Euler ({0}, {1}, {2})", FormatNumber(m_X), FormatNumber(m_Y), FormatNumber(m_Z));
}

void GetRotationTowardsDirection::Describe(Fields<GetRotationTowardsDirection>& i_Fields)
{
    i_Fields.Add("m_Direction", &GetRotationTowardsDirection::m_Direction);
}

std::string GetRotationTowardsDirection::String() const
{
    return fmt::format("Direction {0}", m_Direction.ToString());
}
}

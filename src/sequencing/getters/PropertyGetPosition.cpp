#include "sequencing/getters/PropertyGetPosition.h"

#include "engine/core/data/Fields.h"

namespace Ravix::GetProperty
{
namespace
{
Vector3 PositionOf(const SceneObject* i_Object)
{
    return i_Object ? i_Object->GetTransform()->Position() : Zero;
}
}

REGISTER_TYPE(GetPositionSelf);
REGISTER_TYPE(GetPositionTarget);
REGISTER_TYPE(GetPositionVector3);
REGISTER_TYPE(GetPositionVector2);
REGISTER_TYPE(GetPositionTransformPoint);
REGISTER_TYPE(GetPositionTransformInversePoint);

std::unique_ptr<PropertyTypeGetPosition> PropertyTypeGetPosition::CreateFromShorthand(const DataReader& i_Data)
{
    if (auto fixed = FixedFromShorthand<PropertyTypeGetPosition, GetPositionVector3>(i_Data))
        return fixed;
    return SideFromShorthand<PropertyTypeGetPosition, GetPositionSelf, GetPositionTarget>(i_Data);
}

PropertyGetPosition::PropertyGetPosition(const Vector3& i_Position)
    : TPropertyGet(std::make_shared<GetPositionVector3>(i_Position))
{
}

Vector3 GetPositionSelf::Get(const Args& i_Args) const
{
    return PositionOf(i_Args.Self());
}

Vector3 GetPositionTarget::Get(const Args& i_Args) const
{
    return PositionOf(i_Args.Target());
}

void GetPositionVector3::Describe(Fields<GetPositionVector3>& i_Fields)
{
    i_Fields.Add("m_Position", &GetPositionVector3::m_Position);
}

void GetPositionVector2::Describe(Fields<GetPositionVector2>& i_Fields)
{
    i_Fields.Add("m_Point", &GetPositionVector2::m_Point);
}

void GetPositionTransformPoint::Describe(Fields<GetPositionTransformPoint>& i_Fields)
{
    i_Fields.Add("m_From", &GetPositionTransformPoint::m_From).Add("m_Point", &GetPositionTransformPoint::m_Point);
}

std::string GetPositionTransformPoint::String() const
{
    return fmt::format("{0} {1}", m_From.ToString(), m_Point.ToString());
}

Vector3 GetPositionTransformPoint::Get(const Args& i_Args) const
{
    const Vector3 point = m_Point.Get(i_Args);
    const SceneObject* from = m_From.Get(i_Args);
    return from ? from->GetTransform()->TransformPoint(point) : point;
}

void GetPositionTransformInversePoint::Describe(Fields<GetPositionTransformInversePoint>& i_Fields)
{
    i_Fields.Add("m_Point", &GetPositionTransformInversePoint::m_Point)
        .Add("m_To", &GetPositionTransformInversePoint::m_To);
}

std::string GetPositionTransformInversePoint::String() const
{
    return fmt::format("{0} {1}", m_To.ToString(), m_Point.ToString());
}

Vector3 GetPositionTransformInversePoint::Get(const Args& i_Args) const
{
    const Vector3 point = m_Point.Get(i_Args);
    const SceneObject* to = m_To.Get(i_Args);
    return to ? to->GetTransform()->InverseTransformPoint(point) : point;
}
}

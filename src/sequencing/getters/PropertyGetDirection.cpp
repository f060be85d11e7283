/*
 * Supplies directions from a run's arguments or from a fixed vector. The self and target getters
 * share one helper, and data may name a direction in a short form.
 */
#include "sequencing/getters/PropertyGetDirection.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

namespace Ravix::GetProperty
{
namespace
{
Vector3 ForwardOf(const SceneObject* i_Object)
{
    // A missing object gives the zero vector, so callers can't count on unit length.
    return i_Object ? i_Object->GetTransform()->Forward() : Zero;
}
}

REGISTER_TYPE(GetDirectionSelf);
REGISTER_TYPE(GetDirectionTarget);
REGISTER_TYPE(GetDirectionVector);
REGISTER_TYPE(GetDirectionVector3Zero);

std::unique_ptr<PropertyTypeGetDirection> PropertyTypeGetDirection::CreateFromShorthand(const DataReader& i_Data)
{
    // The fixed vector is tried first, and only data that doesn't yield one is read as self or
    // target.
    if (auto fixed = FixedFromShorthand<PropertyTypeGetDirection, GetDirectionVector>(i_Data))
        return fixed;
    return SideFromShorthand<PropertyTypeGetDirection, GetDirectionSelf, GetDirectionTarget>(i_Data);
}

// Wraps a plain vector in a getter, so fixed and looked-up directions are used alike.
PropertyGetDirection::PropertyGetDirection(const Vector3& i_Direction)
    : TPropertyGet(std::make_shared<GetDirectionVector>(i_Direction))
{
}

Vector3 GetDirectionSelf::Get(const Args& i_Args) const
{
    return ForwardOf(i_Args.Self());
}

Vector3 GetDirectionTarget::Get(const Args& i_Args) const
{
    return ForwardOf(i_Args.Target());
}

void GetDirectionVector::Describe(Fields<GetDirectionVector>& i_Fields)
{
    i_Fields.Add("m_Direction", &GetDirectionVector::m_Direction);
}
}

#include "sequencing/getters/PropertyGetInstantiate.h"

#include "engine/core/data/Fields.h"
#include "framework/pools/PoolManager.h"

namespace Ravix::GetProperty
{
void PropertyGetInstantiate::Describe(Fields<PropertyGetInstantiate>& i_Fields)
{
    i_Fields.Add("m_Property", &PropertyGetInstantiate::m_Property)
        .Add("m_UsePool", &PropertyGetInstantiate::m_UsePool);
}

void PropertyGetInstantiate::FromShorthand(const DataReader& i_Data)
{
    Codec<decltype(m_Property)>::Load(m_Property, i_Data);
}

SceneObject* PropertyGetInstantiate::Get(const Args& i_Args, const Vector3& i_Position, const Quaternion& i_Rotation,
                                         Transform* i_Parent) const
{
    SceneObject* source = TPropertyGet::Get(i_Args);
    if (!source)
        return nullptr;
    const Quaternion rotation = i_Rotation == NoRotation ? Identity : i_Rotation;
    if (!m_UsePool)
        return Instantiate(source, i_Position, rotation, i_Parent);
    RavixSDK::PoolManager* pools = RavixSDK::PoolManager::Instance();
    return pools ? pools->Get(source, i_Position, rotation, i_Parent) : nullptr;
}

SceneObject* PropertyGetInstantiate::Get(Args::Party i_Object, const Vector3& i_Position, const Quaternion& i_Rotation,
                                         Transform* i_Parent) const
{
    return Get(Args(i_Object), i_Position, i_Rotation, i_Parent);
}
}

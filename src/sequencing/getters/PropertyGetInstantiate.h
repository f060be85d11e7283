#pragma once

#include "sequencing/getters/PropertyGetSceneObject.h"

namespace Ravix::GetProperty
{
/// Gives a new copy of the template that its source gives. Authored as that source's shorthand, or with its fields.
class PropertyGetInstantiate : public PropertyGetSceneObject
{
public:
    using PropertyGetSceneObject::PropertyGetSceneObject;

    static void Describe(Fields<PropertyGetInstantiate>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    bool UsePool() const { return m_UsePool; }

    /// Null without a template.
    SceneObject* Get(const Args& i_Args, const Vector3& i_Position, const Quaternion& i_Rotation = Identity,
                     Transform* i_Parent = nullptr) const;
    SceneObject* Get(const Args& i_Args) const override { return Get(i_Args, Zero); }
    SceneObject* Get(Args::Party i_Object, const Vector3& i_Position = Zero, const Quaternion& i_Rotation = Identity,
                     Transform* i_Parent = nullptr) const;

private:
    bool m_UsePool = true;
};
}

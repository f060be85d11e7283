#include "sequencing/getters/PropertyGetSceneObject.h"

#include "engine/core/data/Fields.h"

namespace Ravix::GetProperty
{
REGISTER_TYPE(GetSceneObjectSelf);
REGISTER_TYPE(GetSceneObjectTarget);
REGISTER_TYPE(GetSceneObjectInstance);
REGISTER_TYPE(GetSceneObjectTransform);
REGISTER_TYPE(GetSceneObjectParent);

std::unique_ptr<PropertyTypeGetSceneObject> PropertyTypeGetSceneObject::CreateFromShorthand(const DataReader& i_Data)
{
    auto side = SideFromShorthand<PropertyTypeGetSceneObject, GetSceneObjectSelf, GetSceneObjectTarget>(i_Data);
    if (side || i_Data.Value().Text().starts_with("GetSceneObject"))
        return side;
    Handle<SceneObject> object;
    Codec<Handle<SceneObject>>::Load(object, i_Data);
    return std::make_unique<GetSceneObjectInstance>(object);
}

PropertyGetSceneObject::PropertyGetSceneObject() : TPropertyGet(std::make_shared<GetSceneObjectInstance>()) {}

void GetSceneObjectInstance::Describe(Fields<GetSceneObjectInstance>& i_Fields)
{
    i_Fields.Add("m_Object", &GetSceneObjectInstance::m_Object);
}

void GetSceneObjectTransform::Describe(Fields<GetSceneObjectTransform>& i_Fields)
{
    i_Fields.Add("m_Transform", &GetSceneObjectTransform::m_Transform);
}

void GetSceneObjectParent::Describe(Fields<GetSceneObjectParent>& i_Fields)
{
    i_Fields.Add("m_Transform", &GetSceneObjectParent::m_Transform);
}

std::string GetSceneObjectParent::String() const
{
    return fmt::format("Parent of {0}", m_Transform.ToString());
}

SceneObject* GetSceneObjectParent::Get(const Args& i_Args) const
{
    const SceneObject* child = m_Transform.Get(i_Args);
    return child ? child->Parent() : nullptr;
}
}

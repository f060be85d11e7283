#pragma once

#include "engine/scene/Transform.h"
#include "framework/utils/CacheUtils.h"
#include "sequencing/getters/TPropertyGet.h"

namespace Ravix::GetProperty
{
class PropertyTypeGetSceneObject : public TPropertyTypeGet<SceneObject*>
{
public:
    /// "Self", "Target", or a reference to a fixed object.
    static std::unique_ptr<PropertyTypeGetSceneObject> CreateFromShorthand(const DataReader& i_Data);
};

/// Starts as a fixed object, none chosen.
class PropertyGetSceneObject : public TPropertyGet<PropertyTypeGetSceneObject, SceneObject*>
{
public:
    using SourceBase = PropertyTypeGetSceneObject;
    using TPropertyGet::Get;
    using TPropertyGet::TPropertyGet;

    PropertyGetSceneObject();

    std::string Name() const { return ToString(); }

    /// A component of the object that the source gives.
    template <class T>
    T* Get(const Args& i_Args) const
    {
        return Commands::CacheUtils::Get<T>(TPropertyGet::Get(i_Args));
    }

    template <class T>
    T* Get(Args::Party i_Object) const
    {
        return Get<T>(Args(i_Object));
    }
};

class GetSceneObjectSelf final : public SourceOf<GetSceneObjectSelf, PropertyGetSceneObject>
{
public:
    std::string String() const override { return "Self"; }
    SceneObject* Get(const Args& i_Args) const override { return i_Args.Self(); }
};

class GetSceneObjectTarget final : public SourceOf<GetSceneObjectTarget, PropertyGetSceneObject>
{
public:
    std::string String() const override { return "Target"; }
    SceneObject* Get(const Args& i_Args) const override { return i_Args.Target(); }
};

class GetSceneObjectInstance final : public SourceOf<GetSceneObjectInstance, PropertyGetSceneObject>
{
public:
    explicit GetSceneObjectInstance(Args::Party i_Object = nullptr) : m_Object(i_Object.Object) {}
    static void Describe(Fields<GetSceneObjectInstance>& i_Fields);

    std::string String() const override { return m_Object ? m_Object->Name() : "(none)"; }
    SceneObject* Get(const Args&) const override { return m_Object; }

private:
    Handle<SceneObject> m_Object;
};

class GetSceneObjectTransform final : public SourceOf<GetSceneObjectTransform, PropertyGetSceneObject>
{
public:
    explicit GetSceneObjectTransform(Transform* i_Transform = nullptr) : m_Transform(i_Transform) {}
    static void Describe(Fields<GetSceneObjectTransform>& i_Fields);

    std::string String() const override { return m_Transform ? m_Transform->Name() : "(none)"; }
    SceneObject* Get(const Args&) const override { return m_Transform ? m_Transform->GetSceneObject() : nullptr; }

private:
    Handle<Transform> m_Transform;
};

class GetSceneObjectParent final : public SourceOf<GetSceneObjectParent, PropertyGetSceneObject>
{
public:
    static void Describe(Fields<GetSceneObjectParent>& i_Fields);

    std::string String() const override;
    SceneObject* Get(const Args& i_Args) const override;

private:
    PropertyGetSceneObject m_Transform;
};
}

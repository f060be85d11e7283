#include "framework/services/Singleton.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
void SingletonBase::Describe(Fields<SingletonBase>& i_Fields)
{
    i_Fields.Add("DontDestroyLoad", &SingletonBase::DontDestroyLoad)
        .Add("m_IsSingletonLogsEnabled", &SingletonBase::m_IsSingletonLogsEnabled);
}

void SingletonBase::locate(Handle<SingletonBase>& o_Instance, SingletonBase* i_Found, const std::type_info& i_Class)
{
    const std::string name = FullTypeName(i_Class);
    o_Instance = i_Found;
    if (i_Found && i_Found->IsSingletonLogsEnabled())
        Log::Info("[Singleton] Found instance of '{}': {}", name, i_Found->Name());
    if (i_Found || Scene::IsUnloading())
        return;

    const TypeInfo* type = TypeInfo::Find(i_Class);
    if (!type)
        return Log::Error("[Singleton] '{}' is not registered, so it can't be created", name);
    SceneObject* object = SceneObject::Create("[Singleton] " + name);
    o_Instance = static_cast<SingletonBase*>(object->AddComponent(*type));
    Log::Info("[Singleton] An instance of '{}' was created: {}", name, object->ToString());
}

void SingletonBase::claim(Handle<SingletonBase>& io_Instance)
{
    if (!io_Instance)
        io_Instance = this;
    else if (io_Instance != this)
        return Destroy(GetSceneObject());

    if (DontDestroyLoad)
    {
        GetTransform()->SetParent(nullptr);
        GetSceneObject()->KeepAcrossScenes();
    }
    OnAwakeEvent();
}
}

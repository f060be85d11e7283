#pragma once

#include "engine/scene/Scene.h"
#include "framework/services/ExecutionOrder.h"

namespace RavixSDK
{
class ISingelton
{
public:
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool i_Enabled) = 0;

protected:
    ~ISingelton() = default;
};

/// What all scene services share, whatever their class.
class SingletonBase : public Component, public ISingelton
{
public:
    static void Describe(Fields<SingletonBase>& i_Fields);

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool i_Enabled) override { m_IsSingletonLogsEnabled = i_Enabled; }

    bool DontDestroyLoad = false;

protected:
    /// A service's set-up. It runs once, and only on the instance that survives.
    virtual void OnAwakeEvent() {}

    static void locate(Handle<SingletonBase>& o_Instance, SingletonBase* i_Found, const std::type_info& i_Class);
    void claim(Handle<SingletonBase>& io_Instance);

private:
    bool m_IsSingletonLogsEnabled = false;
};

/// Base of a scene service, of which one instance exists at a time. `T` must be registered with `REGISTER_TYPE`.
template <class T>
class Singleton : public SingletonBase
{
public:
    /// The registered instance, else the scene's, else a new one. Null only while the scene is being torn down.
    static T* Instance()
    {
        if (!s_Instance)
            locate(s_Instance, Scene::Find<T>(), typeid(T));
        return static_cast<T*>(s_Instance.Get());
    }

    /// Neither searches nor creates.
    static bool IsInstanceNull() { return !s_Instance; }

    void OnCreated() final { claim(s_Instance); }

private:
    static inline Handle<SingletonBase> s_Instance;
};
}

#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/assets/Resources.h"

namespace RavixSDK
{
/// Base of a settings asset, of which the resource folder holds exactly one.
template <class T>
class SingletonAsset : public Asset
{
public:
    static T* Instance() { return m_Instance ? m_Instance.Get() : locate(); }

private:
    static T* locate()
    {
        std::vector<T*> found = Resources::Loaded<T>();
        if (found.empty())
            found = Resources::LoadAll<T>();

        if (found.empty())
            Log::Error("SingletonAsset Error, Can't find the object{}Make sure its in the resources folder",
                       FullTypeName(typeid(T)));
        else
            m_Instance = found.front();
        if (found.size() > 1)
            Log::Error("SingletonAsset Error, You have more than 1 Object of the same type{}", FullTypeName(typeid(T)));
        return m_Instance;
    }

    static inline Handle<T> m_Instance;
};
}

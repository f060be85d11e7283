/*
 * Gives a template a pool with its own container, and stamps each new copy with the template's
 * instance id, by which PoolManager::Release finds the way back.
 */
#include "framework/pools/PoolData.h"

#include "engine/core/Log.h"
#include "framework/pools/PoolInstance.h"

namespace RavixSDK
{
namespace
{
Transform* MakeContainer(const SceneObject& i_Template, Transform* i_Parent)
{
    const std::string name = fmt::format(PoolData::CONTAINER_NAME, i_Template.Name());
    Transform* container = SceneObject::Create(name, i_Parent)->GetTransform();
    container->SetPose(Zero, Identity);
    return container;
}

auto Enroller(const SceneObject& i_Template)
{
    // Id and name are captured by value, since the pool keeps this function for copies made later.
    // A false result makes CopyPool destroy the copy, so Get returns null.
    return [id = i_Template.InstanceId(), name = i_Template.Name()](SceneObject& i_Copy) {
        auto* poolable = i_Copy.GetComponent<IPoolableObject>();
        if (poolable)
            poolable->SetPoolID(id);
        else
            Log::Error("Trying to Runtime Pool an Object that doesn't inherit from IPoolObject. Template Name {}",
                       name);
        return poolable != nullptr;
    };
}
}

PoolData::PoolData(SceneObject& i_Template, int i_Count, Transform* i_Parent)
    : CopyPool(&i_Template, MakeContainer(i_Template, i_Parent), i_Count, Enroller(i_Template))
{
}

SceneObject* PoolData::Get(Transform* i_Parent)
{
    SceneObject* copy = Get();
    // The move lasts only until the release, when the pool puts the copy back under its container.
    if (copy)
        copy->GetTransform()->SetParent(i_Parent);
    return copy;
}
}

/*
 * Routes each request to the pool of its template, made at the first Get, and brings copies back
 * by the id stamped on them. On enable it also starts the authored pools, creating missing holders
 * under its own object. At a game reset it takes active copies back from both kinds.
 */
#include "framework/pools/PoolManager.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"

namespace RavixSDK
{
REGISTER_TYPE(PoolManager);

void PoolManager::Describe(Fields<PoolManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Base<CollectablePools>()
        .Action("Clear", [](PoolManager& i_Pools) { i_Pools.clearBaked(*i_Pools.GetSceneObject()); })
        .Action("PreBake", [](PoolManager& i_Pools) { i_Pools.prebake(*i_Pools.GetSceneObject()); });
}

void PoolManager::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &PoolManager::onGameReset);
    m_RuntimePool.clear();
    initialize(*GetSceneObject());
}

void PoolManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &PoolManager::onGameReset);
}

void PoolManager::Release(const SceneObject* i_Object)
{
    if (i_Object)
        Release(i_Object->GetComponent<IPoolableObject>());
}

void PoolManager::Release(const IPoolableObject* i_Object)
{
    if (!i_Object)
        return;
    // An object whose id has no pool is left as it is.
    if (const auto pool = m_RuntimePool.find(i_Object->PoolID()); pool != m_RuntimePool.end())
        pool->second.Release(i_Object->PoolSceneObject());
}

PoolData& PoolManager::poolOf(SceneObject& i_Template)
{
    constexpr int FirstCapacity = 2;
    if (!m_RunTimeContainer)
    {
        m_RunTimeContainer = SceneObject::Create("Runtime Pool Container", GetTransform())->GetTransform();
        m_RunTimeContainer->SetPose(Zero, Identity);
    }
    // try_emplace builds a PoolData, and with it a container, only when the id is new. A map never
    // moves its elements, which matters because the callbacks in CopyPool hold its own address.
    return m_RuntimePool.try_emplace(i_Template.InstanceId(), i_Template, FirstCapacity, m_RunTimeContainer)
        .first->second;
}

void PoolManager::onGameReset()
{
    for (TPoolItem* item : items())
        item->ResetPool();
    // Unlike the authored pools, these have no setting that exempts them from the reset.
    for (auto& [id, pool] : m_RuntimePool)
        pool.ResetPool();
}
}

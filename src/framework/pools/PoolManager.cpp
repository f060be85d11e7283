#include "framework/pools/PoolManager.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"

namespace RavixSDK
{
REGISTER_TYPE(PoolManager);

void PoolManager::Describe(Fields<PoolManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("CoinUI", &PoolManager::CoinUI)
        .Add("CollectibleUI", &PoolManager::CollectibleUI)
        .Add("EarnMessage", &PoolManager::EarnMessage)
        .Action("Clear", &PoolManager::clearBaked)
        .Action("PreBake", &PoolManager::prebake);
}

void PoolManager::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &PoolManager::onGameReset);
    m_RuntimePool.clear();
    for (TPoolItem* item : items())
        if (item->Size() > 0)
            item->Initialize(item->Holder() ? *item->Holder()
                                            : *SceneObject::Create(item->HolderName(), GetTransform()));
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
    return m_RuntimePool.try_emplace(i_Template.InstanceId(), i_Template, FirstCapacity, m_RunTimeContainer)
        .first->second;
}

void PoolManager::onGameReset()
{
    for (TPoolItem* item : items())
        item->ResetPool();
    for (auto& [id, pool] : m_RuntimePool)
        pool.ResetPool();
}

void PoolManager::clearBaked()
{
    while (!GetSceneObject()->Children().empty())
        DestroyNow(GetSceneObject()->Children().back());
    for (TPoolItem* item : items())
        item->Clean();
}

void PoolManager::prebake()
{
    clearBaked();
    for (TPoolItem* item : items())
        item->Prebake(*GetSceneObject());
}
}

#pragma once

#include "engine/core/Enum.h"
#include "framework/pools/CopyPool.h"

class CollectableEarnMessage;
class CollectableUI;

namespace RavixSDK
{
/// A pool that a designer sets up on `PoolManager`. It hands out nothing until it is initialised.
class TPoolItem
{
public:
    enum class eBakeType
    {
        Runtime, ///< Items are made when first needed.
        PreBake  ///< The pool starts with the items that were baked at editing time.
    };
    BOOST_DESCRIBE_NESTED_ENUM(eBakeType, Runtime, PreBake)

    static void Describe(Fields<TPoolItem>& i_Fields);
    virtual ~TPoolItem() = default;

    int Size() const { return m_Size; }
    eBakeType BakeType() const { return m_BakeType; }
    SceneObject* Holder() const { return m_Holder; }
    /// The class's name without its prefix.
    std::string HolderName() const;

    bool IsActive() const { return m_Pool != nullptr; }
    int PoolCount() const { return m_Pool ? m_Pool->Count() : 0; }
    int PoolInActiveCount() const { return m_Pool ? m_Pool->IdleCount() : 0; }
    int PoolActiveCount() const { return PoolCount() - PoolInActiveCount(); }

    void Initialize(SceneObject& i_Parent);
    void ResetPool();

    // At editing time.
    void Prebake(SceneObject& i_Parent);
    void Clean();

protected:
    void release(SceneObject* i_Item);

    std::unique_ptr<CopyPool> m_Pool;

private:
    int m_Size = 0; ///< With 0 or less the manager never starts the pool.
    bool m_ResetPoolOnGameReset = true;
    eBakeType m_BakeType = eBakeType::Runtime;
    Handle<SceneObject> m_Holder;
    Handle<SceneObject> m_Template;
    std::vector<Handle<SceneObject>> m_BakedItems;
};

/// Such a pool, for a template whose root carries a `T`.
template <class T>
class PoolItem : public TPoolItem
{
public:
    T* Get() { return itemOf(m_Pool ? m_Pool->Get() : nullptr); }

    T* Get(const Vector3& i_Position, const Quaternion& i_Rotation, std::optional<Transform*> i_Parent = {})
    {
        return itemOf(m_Pool ? m_Pool->Get(i_Position, i_Rotation, i_Parent) : nullptr);
    }

    void Release(T* i_Item) { release(i_Item ? i_Item->GetSceneObject() : nullptr); }

private:
    static T* itemOf(const SceneObject* i_Copy) { return i_Copy ? i_Copy->GetComponent<T>() : nullptr; }
};

class PI_CoinUI : public PoolItem<CollectableUI>
{
};

class PI_CollectibleUI : public PoolItem<CollectableUI>
{
};

class PI_EarnMessage : public PoolItem<CollectableEarnMessage>
{
};
}

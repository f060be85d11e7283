#pragma once

#include "engine/core/ObjectPool.h"
#include "engine/scene/Transform.h"

namespace RavixSDK
{
/// Copies of one template, idle under a holder or handed out: the body of both kinds of pool.
class CopyPool
{
public:
    static constexpr int DEFAULT_MAXSIZE = 1000;

    /// `i_Accept` sees each new copy, and may turn it down.
    CopyPool(SceneObject* i_Template, Transform* i_Holder, int i_Capacity,
             std::function<bool(SceneObject&)> i_Accept = {});
    CopyPool(const CopyPool&) = delete;
    CopyPool& operator=(const CopyPool&) = delete;

    /// An active copy, or null when none can be made.
    SceneObject* Get();
    /// Placed before it is activated; without a parent it stays under the holder.
    SceneObject* Get(const Vector3& i_Position, const Quaternion& i_Rotation, std::optional<Transform*> i_Parent = {});
    void Release(SceneObject* i_Copy) { m_ObjectPool.Release(i_Copy); }
    /// Takes over a copy that was made elsewhere.
    void Adopt(SceneObject* i_Copy);
    /// Takes back every copy that is active in the scene.
    void ReleaseActive();

    int Count() const { return m_ObjectPool.CountAll() + m_Adopted; }
    int IdleCount() const { return m_ObjectPool.CountInactive(); }

private:
    Handle<SceneObject> create();
    void putAway(SceneObject& i_Copy) const;
    void destroy(SceneObject* i_Copy);

    Handle<SceneObject> m_Template;
    Handle<Transform> m_Holder;
    std::function<bool(SceneObject&)> m_Accept;
    ObjectPool<Handle<SceneObject>> m_ObjectPool;
    std::vector<Handle<SceneObject>> m_AllItems;
    int m_Adopted = 0;
};
}

#include "framework/pools/CopyPool.h"

#include "engine/scene/Scene.h"

namespace RavixSDK
{
CopyPool::CopyPool(SceneObject* i_Template, Transform* i_Holder, int i_Capacity,
                   std::function<bool(SceneObject&)> i_Accept)
    : m_Template(i_Template), m_Holder(i_Holder), m_Accept(std::move(i_Accept)),
      m_ObjectPool([this] { return create(); }, {}, [this](SceneObject* i_Copy) { putAway(*i_Copy); },
                   [this](SceneObject* i_Copy) { destroy(i_Copy); }, std::min(i_Capacity, DEFAULT_MAXSIZE),
                   DEFAULT_MAXSIZE)
{
}

SceneObject* CopyPool::Get()
{
    const Handle<SceneObject> copy = m_ObjectPool.Get();
    if (copy)
        copy->SetActive(true);
    return copy;
}

SceneObject* CopyPool::Get(const Vector3& i_Position, const Quaternion& i_Rotation, std::optional<Transform*> i_Parent)
{
    const Handle<SceneObject> copy = m_ObjectPool.Get();
    if (!copy)
        return nullptr;
    copy->GetTransform()->SetPose(i_Position, i_Rotation);
    if (i_Parent)
        copy->GetTransform()->SetParent(*i_Parent);
    copy->SetActive(true);
    return copy;
}

void CopyPool::Adopt(SceneObject* i_Copy)
{
    if (!i_Copy)
        return;
    ++m_Adopted;
    m_AllItems.emplace_back(i_Copy);
    Release(i_Copy);
}

void CopyPool::ReleaseActive()
{
    std::erase(m_AllItems, nullptr);
    // Over a copy of the list: a release into a full pool destroys the object and takes it off.
    for (const Handle<SceneObject>& copy : std::vector(m_AllItems))
        if (copy && copy->IsActiveInHierarchy())
            Release(copy);
}

Handle<SceneObject> CopyPool::create()
{
    // It stays asleep until it has been placed, so that an effect doesn't start at the origin.
    SceneObject* copy = Scene::Copy(m_Template, m_Holder, [](SceneObject& i_Copy) {
        i_Copy.SetActive(false);
        i_Copy.GetTransform()->SetPose(Zero, Identity);
    });
    if (copy && m_Accept && !m_Accept(*copy))
        Destroy(std::exchange(copy, nullptr));
    if (!copy)
        return copy;
    m_AllItems.emplace_back(copy);
    // Room under the holder for every copy to come back at once, so that giving one back allocates nothing.
    if (m_Holder)
        m_Holder->GetSceneObject()->ReserveChildren(m_Holder->GetSceneObject()->Children().size() + m_AllItems.size());
    return copy;
}

void CopyPool::putAway(SceneObject& i_Copy) const
{
    i_Copy.SetActive(false);
    i_Copy.GetTransform()->SetParent(m_Holder);
}

void CopyPool::destroy(SceneObject* i_Copy)
{
    std::erase(m_AllItems, i_Copy);
    Destroy(i_Copy);
}
}

/*
 * Hangs an instance of a template on a bone, then lets its owner pose it, drop it or destroy it.
 */
#include "fighters/props/PropInstance.h"

#include "engine/scene/Scene.h"

namespace Ravix::Game::Characters
{
PropInstance PropInstance::Create(Transform* i_Bone, const SceneObject* i_Template, const Vector3& i_Position,
                                  const Vector3& i_Rotation)
{
    PropInstance prop;
    if (i_Bone && i_Template)
    {
        prop.m_Bone = i_Bone;
        prop.m_Instance = Instantiate(i_Template, i_Bone);
        prop.UpdatePropPose(i_Position, i_Rotation);
    }
    return prop;
}

void PropInstance::UpdatePropPose(const Vector3& i_Position, const Vector3& i_Rotation) const
{
    // Empty after a Create without a bone or a template: then there is nothing to pose.
    if (m_Instance)
        m_Instance->GetTransform()->SetLocalPose(i_Position, FromEuler(i_Rotation));
}

void PropInstance::Destroy() const
{
    ::Destroy(m_Instance);
}

void PropInstance::Drop() const
{
    // Only the parent changes. m_Instance is kept, so a later Destroy still reaches the dropped
    // object.
    if (m_Instance)
        m_Instance->GetTransform()->SetParent(nullptr);
}
}

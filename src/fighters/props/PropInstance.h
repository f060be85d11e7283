#pragma once

#include "engine/scene/Transform.h"

namespace Ravix::Game::Characters
{
/// An object that hangs on a bone. Poses are local to the bone, in metres and Euler degrees.
class PropInstance
{
public:
    /// Makes nothing without a bone or a template.
    static PropInstance Create(Transform* i_Bone, const SceneObject* i_Template, const Vector3& i_Position,
                               const Vector3& i_Rotation);

    Transform* Bone() const { return m_Bone; }
    SceneObject* Instance() const { return m_Instance; }

    void UpdatePropPose(const Vector3& i_Position, const Vector3& i_Rotation) const;
    void Destroy() const;
    /// Leaves it in the world, where it is.
    void Drop() const;

private:
    Handle<Transform> m_Bone;
    Handle<SceneObject> m_Instance;
};
}

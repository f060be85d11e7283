/*
 * Stores each pose relative to the parent and derives the world pose on demand. A local setter
 * that changes a value marks the subtree stale; the next read of the world pose runs `resolve`,
 * which brings the ancestors up to date first. World setters convert into the parent's space and
 * end in the local setters, so the local pose is the one source of truth.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

#include <algorithm>

REGISTER_TYPE(Transform);

void Transform::Describe(Fields<Transform>& i_Fields)
{
    i_Fields.Add("Position", &Transform::m_Position)
        .Add("Rotation", &Transform::m_Rotation)
        .Add("Scale", &Transform::m_Scale);
}

void Transform::SetLocalPosition(const Vector3& i_Position)
{
    PlaceLocally(i_Position);
    // Runs even if the value is unchanged, and after the write, so an override reads the new
    // position.
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& i_Rotation)
{
    if (std::exchange(m_Rotation, i_Rotation) != i_Rotation)
        invalidate();
}

void Transform::SetLocalScale(const Vector3& i_Scale)
{
    if (std::exchange(m_Scale, i_Scale) != i_Scale)
        invalidate();
}

void Transform::SetLocalPose(const Vector3& i_Position, const Quaternion& i_Rotation)
{
    SetLocalPosition(i_Position);
    SetLocalRotation(i_Rotation);
}

Vector3 Transform::WorldScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * m_Scale : m_Scale;
}

void Transform::SetPosition(const Vector3& i_Position)
{
    const Transform* parent = Parent();
    // With an unturned root parent at (10, 0, 0) and scale 2, world (14, 0, 0) becomes local (2,
    // 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(i_Position) : i_Position);
}

void Transform::SetRotation(const Quaternion& i_Rotation)
{
    const Transform* parent = Parent();
    SetLocalRotation(Normalized(parent ? Inverse(parent->Rotation()) * i_Rotation : i_Rotation));
}

void Transform::SetPose(const Vector3& i_Position, const Quaternion& i_Rotation)
{
    SetPosition(i_Position);
    SetRotation(i_Rotation);
}

void Transform::Translate(const Vector3& i_Offset, eSpace i_Space)
{
    // `TransformDirection` turns the offset but doesn't scale it, so a step of 1 is 1 in world
    // units under any scale.
    SetPosition(Position() + (i_Space == eSpace::Self ? TransformDirection(i_Offset) : i_Offset));
}

void Transform::Rotate(const Quaternion& i_Turn, eSpace i_Space)
{
    if (i_Space == eSpace::Self)
        SetLocalRotation(Normalized(m_Rotation * i_Turn));
    else
        SetRotation(i_Turn * Rotation());
}

void Transform::Rotate(const Vector3& i_Axis, float i_Degrees, eSpace i_Space)
{
    Rotate(AngleAxis(i_Degrees, i_Axis), i_Space);
}

void Transform::LookAt(const Vector3& i_Point, const Vector3& i_Up)
{
    if (const Vector3 direction = i_Point - Position(); !IsNearZero(direction))
        SetRotation(LookRotation(direction, i_Up));
}

Matrix4 Transform::WorldToLocal() const
{
    Matrix4 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = Vector4(InverseTransformVector(Matrix3(1.0f)[axis]), 0.0f);
    inverse[3] = Vector4(InverseTransformPoint(Zero), 1.0f);
    return inverse;
}

Vector3 Transform::InverseTransformPoint(const Vector3& i_Point) const
{
    return InverseTransformVector(i_Point - Position());
}

Vector3 Transform::InverseTransformVector(const Vector3& i_Vector) const
{
    const Transform* parent = Parent();
    // Ancestors are undone from the root down and this object last, its turn before its scale: the
    // reverse of the order in `resolve`.
    return SafeDivide(Inverse(m_Rotation) * (parent ? parent->InverseTransformVector(i_Vector) : i_Vector), m_Scale);
}

Transform* Transform::Parent() const
{
    const SceneObject* parent = GetSceneObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* i_Parent, bool i_KeepWorldPose)
{
    SceneObject* object = GetSceneObject();
    SceneObject* parent = i_Parent ? i_Parent->GetSceneObject() : nullptr;
    if (parent == object->Parent())
        return;
    // `IsWithin` is true for the object itself, so this also refuses an object as its own parent.
    // No parent counts as outside a template, so a template's object can't become a scene root.
    if ((parent && parent->IsWithin(object)) || object->IsTemplate() != (parent && parent->IsTemplate()))
    {
        Log::Error("\"{}\" can't be put under \"{}\"", object->Path(), parent ? parent->Path() : "");
        return;
    }

    // Read before `unlink`, since the world pose depends on the parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    object->unlink();
    object->link(parent);
    if (i_KeepWorldPose)
    {
        SetPose(position, rotation);
        SetLocalScale(i_Parent ? SafeDivide(scale, i_Parent->WorldScale()) : scale);
    }
    // Comes last, so that a change of activity meets the final pose.
    object->refresh();
}

Transform* Transform::Child(int i_Index) const
{
    return i_Index >= 0 && i_Index < ChildCount() ? GetSceneObject()->Children()[i_Index]->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const
{
    const auto* siblings = GetSceneObject()->siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, GetSceneObject()) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int i_Index)
{
    if (auto* siblings = GetSceneObject()->siblings())
    {
        // Taken out first, so the index counts among the other siblings: in A, B, C, moving A to 1
        // gives B, A, C. `SetAsLastSibling` relies on the clamp.
        std::erase(*siblings, GetSceneObject());
        siblings->insert(siblings->begin() + std::clamp<ptrdiff_t>(i_Index, 0, std::ssize(*siblings)),
                         GetSceneObject());
    }
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::PlaceLocally(const Vector3& i_Position)
{
    if (std::exchange(m_Position, i_Position) != i_Position)
        invalidate();
}

void Transform::resolve() const
{
    m_LocalToWorld = ComposeMatrix(m_Position, m_Rotation, m_Scale);
    m_WorldRotation = m_Rotation;
    if (const Transform* parent = Parent())
    {
        // `LocalToWorld` must come first: it resolves the parent, and the next line reads the
        // parent's `m_WorldRotation` directly.
        m_LocalToWorld = parent->LocalToWorld() * m_LocalToWorld;
        m_WorldRotation = parent->m_WorldRotation * m_Rotation;
    }
    ++m_Version;
    m_IsStale = false;
}

void Transform::invalidate()
{
    // Descendants of a stale transform are stale already, so the walk can stop here. `resolve`
    // keeps that true by resolving the ancestors before it clears its own flag.
    if (std::exchange(m_IsStale, true))
        return;
    for (const SceneObject* child : GetSceneObject()->Children())
        child->GetTransform()->invalidate();
}

void Transform::parentChanged()
{
    invalidate();
    OnParentChanged();
}

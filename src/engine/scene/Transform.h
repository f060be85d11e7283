#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/scene/Component.h"

enum class eSpace
{
    Self,
    World
};

/// An object's pose and its place in the hierarchy.
class Transform : public Component
{
public:
    static void Describe(Fields<Transform>& i_Fields);
    void OnAfterLoad() { invalidate(); }

    const Vector3& LocalPosition() const { return m_Position; }
    const Quaternion& LocalRotation() const { return m_Rotation; }
    const Vector3& LocalScale() const { return m_Scale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_Rotation); }
    void SetLocalPosition(const Vector3& i_Position);
    void SetLocalRotation(const Quaternion& i_Rotation);
    void SetLocalScale(const Vector3& i_Scale);
    void SetLocalEulerAngles(const Vector3& i_Degrees) { SetLocalRotation(FromEuler(i_Degrees)); }
    void SetLocalPose(const Vector3& i_Position, const Quaternion& i_Rotation);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return resolved().m_WorldRotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& i_Position);
    void SetRotation(const Quaternion& i_Rotation);
    void SetEulerAngles(const Vector3& i_Degrees) { SetRotation(FromEuler(i_Degrees)); }
    void SetPose(const Vector3& i_Position, const Quaternion& i_Rotation);

    Vector3 Forward() const { return Rotation() * ::Forward; }
    Vector3 Right() const { return Rotation() * ::Right; }
    Vector3 Up() const { return Rotation() * ::Up; }

    void Translate(const Vector3& i_Offset, eSpace i_Space = eSpace::Self);
    void Rotate(const Quaternion& i_Turn, eSpace i_Space = eSpace::Self);
    void Rotate(const Vector3& i_Axis, float i_Degrees, eSpace i_Space = eSpace::Self);
    /// A point at its own position leaves the rotation as it is.
    void LookAt(const Vector3& i_Point, const Vector3& i_Up = ::Up);

    const Matrix4& LocalToWorld() const { return resolved().m_LocalToWorld; }
    /// An axis that is scaled to 0 maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& i_Point) const { return ::TransformPoint(LocalToWorld(), i_Point); }
    Vector3 TransformVector(const Vector3& i_Vector) const { return Matrix3(LocalToWorld()) * i_Vector; }
    Vector3 TransformDirection(const Vector3& i_Direction) const { return Rotation() * i_Direction; }
    Vector3 InverseTransformPoint(const Vector3& i_Point) const;
    Vector3 InverseTransformVector(const Vector3& i_Vector) const;
    Vector3 InverseTransformDirection(const Vector3& i_Direction) const { return Inverse(Rotation()) * i_Direction; }

    /// Differs from an earlier reading if the world pose may have changed since.
    uint32_t Version() const { return resolved().m_Version; }

    Transform* Parent() const;
    /// Ignored, with an error, for a parent inside this subtree or across a template's border.
    void SetParent(Transform* i_Parent, bool i_KeepWorldPose = true);
    int ChildCount() const { return static_cast<int>(GetSceneObject()->Children().size()); }
    /// Null outside the range.
    Transform* Child(int i_Index) const;
    int SiblingIndex() const;
    /// Clamped to the range.
    void SetSiblingIndex(int i_Index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// For a subclass that derives its position from something else.
    virtual void OnLocalPositionSet() {}
    /// After any new parent, the first too, and before the world pose is restored.
    virtual void OnParentChanged() {}
    /// Does not call `OnLocalPositionSet`.
    void PlaceLocally(const Vector3& i_Position);

private:
    friend class SceneObject;

    const Transform& resolved() const
    {
        if (m_IsStale)
            resolve();
        return *this;
    }

    void resolve() const;
    void invalidate();
    void parentChanged();

    Vector3 m_Position = Zero;
    Quaternion m_Rotation = Identity;
    Vector3 m_Scale = One;

    mutable Matrix4 m_LocalToWorld;
    mutable Quaternion m_WorldRotation;
    mutable uint32_t m_Version = 0;
    mutable bool m_IsStale = true; ///< If so, every descendant is stale too.
};

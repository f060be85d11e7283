#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/Layers.h"
#include "fighters/combat/hitbox/HitBoxOutput.h"

#include <span>

class Collider;

namespace HitBoxUtils
{
/// The point of the segment from A to B that is closest to the given one.
Vector3 OnSegment(const Vector3& i_Point, const Vector3& i_A, const Vector3& i_B);
}

class IHitBoxShape
{
public:
    virtual ~IHitBoxShape() = default;

    virtual void Start(const Transform& i_Transform) = 0;
    virtual void Stop(const Transform& i_Transform) = 0;
    /// What it has touched since the last call, each object once. The answer lasts until the next call.
    virtual std::span<const HitBoxOutput> Collect(const Transform& i_Transform, LayerMask i_Layers,
                                                  int i_Predictions) = 0;
    virtual void OnDrawDebug(const Transform& i_Transform) const = 0;
};

/// A volume that is swept from one frame's pose to the next in `i_Predictions` steps, so that a fast swing can't pass
/// through its victim.
class HitBoxShape : public Authored, public IHitBoxShape
{
public:
    void Start(const Transform& i_Transform) override;
    void Stop(const Transform& /*i_Transform*/) override { m_IsCollecting = false; }
    std::span<const HitBoxOutput> Collect(const Transform& i_Transform, LayerMask i_Layers, int i_Predictions) override;
    void OnDrawDebug(const Transform& i_Transform) const override;

    /// Its offset and its Euler angles in the transform's space.
    virtual Vector3 Position() const = 0;
    virtual Vector3 Rotation() const { return Zero; }

    /// Along the last sweep, from 0 to 1.
    Vector3 GetPosition(float i_T) const { return Lerp(m_Previous.Position, m_Current.Position, i_T); }
    Quaternion GetRotation(float i_T) const { return Lerp(m_Previous.Rotation, m_Current.Rotation, i_T); }

    static bool Contains(std::span<const HitBoxOutput> i_Outputs, const SceneObject* i_Object);

protected:
    /// In the world.
    struct Pose
    {
        Vector3 Position = Zero;
        Quaternion Rotation = Identity;
    };

    /// Fills the buffer with the solid colliders that it overlaps, and returns their number.
    virtual int Cast(const Pose& i_Pose, LayerMask i_Layers, std::span<Collider*> o_Hits) const = 0;
    virtual Vector3 GetPoint(const SceneObject& i_Hit, const Pose& i_Pose) const = 0;
    virtual void DrawDebug(const Pose& i_Pose) const = 0;

private:
    Pose poseFor(const Transform& i_Transform) const;
    /// The poses of the last sweep, as far as they differ.
    void forEachSample(FunctionRef<void(const Pose&)> i_Visit) const;

    Pose m_Current;
    Pose m_Previous;
    int m_Predictions = 0;
    bool m_IsCollecting = false;
    std::vector<HitBoxOutput> m_Outputs;
};

/// Its contact point is its centre.
class HitBoxShapeSphere final : public HitBoxShape
{
public:
    static void Describe(Fields<HitBoxShapeSphere>& i_Fields);

    Vector3 Position() const override { return m_Position; }

protected:
    int Cast(const Pose& i_Pose, LayerMask i_Layers, std::span<Collider*> o_Hits) const override;
    Vector3 GetPoint(const SceneObject& /*i_Hit*/, const Pose& i_Pose) const override { return i_Pose.Position; }
    void DrawDebug(const Pose& i_Pose) const override;

private:
    Vector3 m_Position = Zero;
    float m_Radius = 0.5f;
};

/// Lies along x. Its contact point is the point of its axis that is closest to the other object's origin.
class HitBoxShapeCapsule final : public HitBoxShape
{
public:
    static void Describe(Fields<HitBoxShapeCapsule>& i_Fields);

    Vector3 Position() const override { return m_Position; }

protected:
    int Cast(const Pose& i_Pose, LayerMask i_Layers, std::span<Collider*> o_Hits) const override;
    Vector3 GetPoint(const SceneObject& i_Hit, const Pose& i_Pose) const override;
    void DrawDebug(const Pose& i_Pose) const override;

private:
    Vector3 halfAxis(const Pose& i_Pose) const { return i_Pose.Rotation * Right * (m_Height / 2.0f); }

    Vector3 m_Position = Zero;
    float m_Height = 1.0f; ///< Between the centres of its caps.
    float m_Radius = 0.1f;
};

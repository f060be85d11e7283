/*
 * Holds the rotation half of a goal: none, fixed, along the line to or from a target, or towards a
 * world point. The kinds that depend on the source give `NoRotation` when they lack what they
 * need, so callers can test `HasRotation` first.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "sequencing/locations/Location.h"

class RotationNone final : public IRotation
{
public:
    bool HasRotation(const SceneObject*) const override { return false; }
    Quaternion GetRotation(const SceneObject*) const override { return NoRotation; }
};

class RotationConstant final : public IRotation
{
public:
    explicit RotationConstant(const Quaternion& i_Rotation) : m_Rotation(i_Rotation) {}

    bool HasRotation(const SceneObject*) const override { return true; }
    Quaternion GetRotation(const SceneObject*) const override { return m_Rotation; }

private:
    Quaternion m_Rotation;
};

/// Looks along the line between the source and a target, kept level for a source that is `IUpright`.
class RotationAlongLine : public IRotation
{
public:
    bool HasRotation(const SceneObject* i_Source) const override { return i_Source && m_Target; }
    Quaternion GetRotation(const SceneObject* i_Source) const override;

protected:
    // The sign is the one difference between the subclasses: 1 faces the target, -1 turns the back
    // to it.
    RotationAlongLine(Transform* i_Target, float i_Sign) : m_Target(i_Target), m_Sign(i_Sign) {}

private:
    Handle<Transform> m_Target;
    float m_Sign;
};

class RotationTowards final : public RotationAlongLine
{
public:
    explicit RotationTowards(Transform* i_Target) : RotationAlongLine(i_Target, 1.0f) {}
};

class RotationAway final : public RotationAlongLine
{
public:
    explicit RotationAway(Transform* i_Target) : RotationAlongLine(i_Target, -1.0f) {}
};

/// Looks at a point of the world, keeping the source's own up.
class RotationDirection final : public IRotation
{
public:
    explicit RotationDirection(const Vector3& i_Position) : m_Position(i_Position) {}

    // The point is a plain value, so a source is all that is needed.
    bool HasRotation(const SceneObject* i_Source) const override { return i_Source != nullptr; }
    Quaternion GetRotation(const SceneObject* i_Source) const override;

private:
    // Fixed when made, yet the resulting rotation still changes as the source moves.
    Vector3 m_Position;
};

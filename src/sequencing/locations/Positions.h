/*
 * Holds the position half of a goal: none, a fixed point, or one that follows a target.
 * `GetPosition` gives `Zero` when there is no goal, so only `HasPosition` tells that apart from a
 * goal at the origin.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "sequencing/locations/Location.h"

class PositionNone final : public IPosition
{
public:
    bool HasPosition(const SceneObject*) const override { return false; }
    Vector3 GetPosition(const SceneObject*) const override { return Zero; }
};

class PositionConstant final : public IPosition
{
public:
    explicit PositionConstant(const Vector3& i_Position) : m_Position(i_Position) {}

    bool HasPosition(const SceneObject*) const override { return true; }
    Vector3 GetPosition(const SceneObject*) const override { return m_Position; }

private:
    Vector3 m_Position;
};

/// Stops `i_Distance` short of a point in the target's space. On an axis whose selector is 0 the source stays put.
class PositionTowards final : public IPosition
{
public:
    PositionTowards(Transform* i_Target, const Vector3& i_Axis, const Vector3& i_Offset, float i_Distance);

    bool HasPosition(const SceneObject* i_Source) const override { return i_Source && m_Target; }
    Vector3 GetPosition(const SceneObject* i_Source) const override;

private:
    Handle<Transform> m_Target;
    // True where the selector was not 0; its size is dropped, so 0.5 acts like 1.
    glm::bvec3 m_Axis;
    Vector3 m_Offset;
    // At 0 or below the goal is the point itself.
    float m_Distance;
};

#pragma once

#include "engine/core/math/Vector.h"
#include "engine/render/IDebugDrawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Draws the way that leads from a target, and one within a fan round it.
class AngleTest : public Component, public IDebugDrawable
{
public:
    static void Describe(Fields<AngleTest>& i_Fields);

    void OnDrawDebug() const override;

private:
    Handle<Transform> m_Target;
    float m_AngleOffset = 45.0f; ///< Degrees to each side.
    float m_Lerp = 0.0f;         ///< From one edge of the fan to the other.
};

/// Picks one of its four sides that is free of obstacles.
class Test6 : public Component, public IDebugDrawable
{
public:
    static void Describe(Fields<Test6>& i_Fields);

    void OnFirstFrame() override;
    void OnDrawDebug() const override;

    /// Zero when it is walled in.
    Vector3 FreeDirection(const Vector3& i_Origin) const;

    float checkDistance = 2.0f;
    LayerMask obstacleMask;

private:
    std::array<Vector3, 4> candidates() const;
    bool isBlocked(const Vector3& i_Origin, const Vector3& i_Direction) const;
};

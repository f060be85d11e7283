#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

/// Shifts the view of the virtual camera on the same object, after its damping and without moving the object.
class CameraOffset : public Component
{
public:
    static void Describe(Fields<CameraOffset>& i_Fields);

    /// Metres along the world's axes.
    const Vector3& Offset() const { return m_Offset; }
    void SetOffset(const Vector3& i_Offset) { m_Offset = i_Offset; }

private:
    Vector3 m_Offset = Zero;
};

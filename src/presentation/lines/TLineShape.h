#pragma once

#include "engine/core/Enum.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

class LineRenderer;

namespace Ravix::Game::Helpers
{
/// The axis that is normal to a shape's plane.
BOOST_DEFINE_ENUM_CLASS(eDrawAxis, X, Y, Z)

/// What an arc and a circle share: a flat curve round the object's origin, drawn by a line renderer in local space.
class TLineShape : public Component
{
public:
    static void Describe(Fields<TLineShape>& i_Fields);

    void OnEditorValidate() override;

    void Initialization();
    void DrawCircle();

protected:
    /// The angles of the first and the last point.
    virtual Vector2 Sweep() const = 0;
    virtual float ComputeX(float i_Radians) const = 0;
    virtual float ComputeY(float i_Radians) const = 0;

private:
    Handle<LineRenderer> m_LineRenderer;
    eDrawAxis m_Axis = eDrawAxis::Y;
    float m_NormalOffset = 0.1f;
    int m_SegmentCount = 60;
    bool m_RedrawOnValueChange = false;
};
}

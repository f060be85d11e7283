#pragma once

#include "presentation/lines/TLineShape.h"

namespace Ravix::Game::Helpers
{
/// An arc that opens evenly to both sides. It draws only when asked.
class LineRendererArc : public TLineShape
{
public:
    static void Describe(Fields<LineRendererArc>& i_Fields);

    void reDraw();
    void initilaization() { Initialization(); }

protected:
    Vector2 Sweep() const override { return {-m_Angle, m_Angle}; }
    float ComputeX(float i_Radians) const override { return m_Radius * std::cos(i_Radians); }
    float ComputeY(float i_Radians) const override { return m_Radius * std::sin(i_Radians); }

private:
    float m_Angle = 90.0f; ///< Half of the opening.
    float m_Radius = 5.0f;
};
}

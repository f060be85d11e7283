/*
 * Feeds the shared plotting code a full turn and two radii, so equal radii give a circle.
 */
#pragma once

#include "presentation/lines/TLineShape.h"

namespace Ravix::Game::Helpers
{
/// A closed ellipse, which draws itself when it is created.
class LineRendererCircle : public TLineShape
{
public:
    static void Describe(Fields<LineRendererCircle>& i_Fields);

    void OnCreated() override;

protected:
    // The last point lands on the first, which closes the curve without a loop setting.
    Vector2 Sweep() const override { return {0.0f, 360.0f}; }
    float ComputeX(float i_Radians) const override { return m_HorizontalRadius * std::cos(i_Radians); }
    float ComputeY(float i_Radians) const override { return m_VerticalRadius * std::sin(i_Radians); }

private:
    float m_HorizontalRadius = 10.0f;
    float m_VerticalRadius = 10.0f;
};
}

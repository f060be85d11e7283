/*
 * Plots a flat curve into a line renderer. A subclass gives the sweep in degrees and the two
 * coordinates at an angle, and the base spaces the points evenly and lays them across the chosen
 * axis. Initialization has to come before DrawCircle, since it sizes the line that the points are
 * written to.
 */
#include "presentation/lines/TLineShape.h"

#include "engine/core/data/Fields.h"
#include "engine/render/flat/LineRenderer.h"

namespace Ravix::Game::Helpers
{
void TLineShape::Describe(Fields<TLineShape>& i_Fields)
{
    i_Fields.Add("m_LineRenderer", &TLineShape::m_LineRenderer)
        .Add("m_Axis", &TLineShape::m_Axis)
        .Add("m_NormalOffset", &TLineShape::m_NormalOffset)
        .Add("m_SegmentCount", &TLineShape::m_SegmentCount)
        .Add("m_RedrawOnValueChange", &TLineShape::m_RedrawOnValueChange);
}

void TLineShape::OnEditorValidate()
{
    if (!m_RedrawOnValueChange)
        return;
    Initialization();
    DrawCircle();
}

void TLineShape::Initialization()
{
    if (!m_LineRenderer)
        return;
    // Both ends get a point, so 60 segments need 61.
    m_LineRenderer->SetPositionCount(m_SegmentCount + 1);
    m_LineRenderer->SetUseWorldSpace(false);
}

void TLineShape::DrawCircle()
{
    const Vector2 sweep = Sweep() * Math::DegToRad;
    // A sweep from -90 to 90 degrees over 60 segments steps by 3 degrees, held here in radians.
    const float step = Math::SafeDivide(sweep.y - sweep.x, static_cast<float>(m_SegmentCount));
    for (int i = 0; m_LineRenderer && i <= m_SegmentCount; ++i)
    {
        const float angle = sweep.x + step * static_cast<float>(i);
        const float x = ComputeX(angle);
        const float y = ComputeY(angle);
        if (m_Axis == eDrawAxis::X)
            m_LineRenderer->SetPosition(i, {m_NormalOffset, y, x});
        else if (m_Axis == eDrawAxis::Y)
            m_LineRenderer->SetPosition(i, {y, m_NormalOffset, x});
        else if (m_Axis == eDrawAxis::Z)
            m_LineRenderer->SetPosition(i, {x, y, m_NormalOffset});
    }
}
}

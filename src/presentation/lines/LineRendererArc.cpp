/*
 * Exposes the arc's half angle and radius, and offers reDraw as an action that sizes the line
 * before it plots the points.
 */
#include "presentation/lines/LineRendererArc.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(LineRendererArc);

void LineRendererArc::Describe(Fields<LineRendererArc>& i_Fields)
{
    i_Fields.Base<TLineShape>()
        .Add("m_Angle", &LineRendererArc::m_Angle)
        .Add("m_Radius", &LineRendererArc::m_Radius)
        .Action("reDraw", &LineRendererArc::reDraw);
}

void LineRendererArc::reDraw()
{
    initilaization();
    DrawCircle();
}
}

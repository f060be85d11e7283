/*
 * Exposes the two radii of the ellipse and plots it once on creation, after the line has been
 * given room for its points.
 */
#include "presentation/lines/LineRendererCircle.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(LineRendererCircle);

void LineRendererCircle::Describe(Fields<LineRendererCircle>& i_Fields)
{
    i_Fields.Base<TLineShape>()
        .Add("m_HorizontalRadius", &LineRendererCircle::m_HorizontalRadius)
        .Add("m_VerticalRadius", &LineRendererCircle::m_VerticalRadius);
}

void LineRendererCircle::OnCreated()
{
    Initialization();
    DrawCircle();
}
}

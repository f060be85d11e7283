/*
 * Watches the camera's pixel size and, when it changes, sets the canvas scaler's reference
 * resolution and its width-or-height match from the new aspect. The camera is looked up once, on
 * the first frame.
 */
#include "framework/widgets/DynamicUiScaler.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace SelvorSDKSlim::UI
{
REGISTER_TYPE(DynamicUiScaler);

void DynamicUiScaler::Describe(Fields<DynamicUiScaler>& i_Fields)
{
    i_Fields.Add("m_CanvasScaler", &DynamicUiScaler::m_CanvasScaler)
        .Add("m_MinAspect", &DynamicUiScaler::m_MinAspect)
        .Add("m_MaxAspect", &DynamicUiScaler::m_MaxAspect)
        .Add("m_MaxAspectIpad", &DynamicUiScaler::m_MaxAspectIpad);
}

void DynamicUiScaler::SetRefs()
{
    if (!m_CanvasScaler)
        m_CanvasScaler = GetComponent<CanvasScaler>();
}

void DynamicUiScaler::OnFirstFrame()
{
    m_Camera = Camera::Main();
}

void DynamicUiScaler::OnFrame()
{
    const Vector2 size = m_Camera ? m_Camera->PixelSize() : Vector2(1.0f);
    // The old size starts empty, so the first frame with a scaler always goes through.
    if (!m_CanvasScaler || size == m_OldSize)
        return;
    m_OldSize = size;
    // Captured once, so later changes of size start from the authored resolution.
    if (!m_DefaultResolution)
        m_DefaultResolution = m_CanvasScaler->ReferenceResolution();
    m_CanvasScaler->SetReferenceResolution(*m_DefaultResolution);
    m_CanvasScaler->SetMatchWidthOrHeight(matchFor(Math::SafeDivide(size.x, size.y, 1.0f)));
}

// Two straight pieces meet at 0.5. With the default limits, an aspect of 0.656 lies halfway
// through the upper piece and gives about 0.75.
float DynamicUiScaler::matchFor(float i_Aspect) const
{
    if (i_Aspect > m_MaxAspect)
        return 0.5f + 0.5f * Math::InverseLerp(m_MaxAspect, m_MaxAspectIpad, i_Aspect);
    return 0.5f * Math::InverseLerp(m_MinAspect, m_MaxAspect, i_Aspect);
}
}

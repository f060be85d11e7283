/*
 * Narrows the inherited clip to its own bounds in canvas space, or starts one when there is none
 * yet.
 */
#include "engine/ui/RectClip.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/PlaneMapping.h"
#include "engine/ui/UiState.h"

REGISTER_TYPE(RectClip);

void RectClip::Influence(const RectTransform& i_Rect, UiState& o_State) const
{
    const Rect bounds = MapBounds(o_State.ToCanvas, i_Rect.GetRect());
    o_State.Clip = bounds.Intersection(o_State.Clip.value_or(bounds));
}

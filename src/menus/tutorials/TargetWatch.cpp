/*
 * Adds up the unscaled time a mask spends without an active target, starting again from zero at
 * each good frame.
 */
#include "menus/tutorials/TargetWatch.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/HighlightMask.h"

namespace Ravix::Game::Tutorials
{
bool TargetWatch::IsLost(const HighlightMask* i_Mask)
{
    // A step without a mask is never lost.
    const bool isFine = !i_Mask || (i_Mask->Target() && i_Mask->Target()->GetSceneObject()->IsActiveInHierarchy());
    m_SecondsLost = isFine ? 0.0f : m_SecondsLost + Time::UnscaledDelta();
    return m_SecondsLost >= Patience;
}
}

#include "framework/widgets/animators/DotsTweener.h"

#include "engine/core/data/Fields.h"
#include "framework/widgets/animators/Mover.h"

REGISTER_TYPE(DotsTweener);

void DotsTweener::Describe(Fields<DotsTweener>& i_Fields)
{
    i_Fields.Add("m_Movers", &DotsTweener::m_Movers).Add("m_Interval", &DotsTweener::m_Interval);
}

Routine DotsTweener::startRow()
{
    // The movers are enabled after this component when they are its children, and enabling resets them.
    if (!m_Movers.empty() && m_Movers.front() && !m_Movers.front()->IsActiveAndEnabled())
        co_await NextFrame();

    for (const Handle<SelvorSDKSlim::Mover>& mover : m_Movers)
    {
        if (mover)
            mover->StartAnimation();
        co_await WaitSeconds(m_Interval);
    }
}

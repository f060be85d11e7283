/*
 * Reads the object's scale once at creation, punches the scale at each enabling, and writes the
 * stored scale back when the punch completes.
 */
#include "framework/widgets/entrances/PunchWhenEnabled.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_TYPE(PunchWhenEnabled);

void PunchWhenEnabled::Describe(Fields<PunchWhenEnabled>& i_Fields)
{
    i_Fields.Add("m_Power", &PunchWhenEnabled::m_Power)
        .Add("m_Duration", &PunchWhenEnabled::m_Duration)
        .Add("m_Vibration", &PunchWhenEnabled::m_Vibration)
        .Add("m_Elasticity", &PunchWhenEnabled::m_Elasticity)
        .Add("m_Delay", &PunchWhenEnabled::m_Delay);
}

void PunchWhenEnabled::OnCreated()
{
    m_OriginalScale = GetTransform()->LocalScale();
}

void PunchWhenEnabled::OnEnabled()
{
    // Ends the earlier punch first, so that two never drive the scale together.
    m_PunchTween.Kill();
    m_PunchTween = Tweens::PunchScale(GetTransform(), m_Power, m_Duration, m_Vibration, m_Elasticity)
                       .SetDelay(m_Delay)
                       .OnComplete({this, &PunchWhenEnabled::restoreScale});
}

void PunchWhenEnabled::restoreScale()
{
    // Uses the scale from creation, so whatever the punch leaves behind is not carried into the
    // next one.
    GetTransform()->SetLocalScale(m_OriginalScale);
}

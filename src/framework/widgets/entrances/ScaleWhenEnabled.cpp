/*
 * Grows the object from m_ScaleFrom, applied to all three axes, to the scale it had at creation,
 * restarting at each enabling.
 */
#include "framework/widgets/entrances/ScaleWhenEnabled.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_TYPE(ScaleWhenEnabled);

void ScaleWhenEnabled::Describe(Fields<ScaleWhenEnabled>& i_Fields)
{
    i_Fields.Add("m_ScaleFrom", &ScaleWhenEnabled::m_ScaleFrom)
        .Add("m_ScaleDelay", &ScaleWhenEnabled::m_ScaleDelay)
        .Add("m_ScaleDuration", &ScaleWhenEnabled::m_ScaleDuration)
        .Add("m_ScaleEase", &ScaleWhenEnabled::m_ScaleEase);
}

void ScaleWhenEnabled::OnCreated()
{
    // Read here and not in OnEnabled, where an object disabled halfway through its growth would
    // have its partial scale taken as the goal.
    m_OriginalScale = GetTransform()->LocalScale();
}

void ScaleWhenEnabled::OnEnabled()
{
    m_ScaleTween.Kill();
    m_ScaleTween = Tweens::Scale(GetTransform(), m_OriginalScale, m_ScaleDuration)
                       .From(Vector3(m_ScaleFrom))
                       .SetDelay(m_ScaleDelay)
                       .SetEase(m_ScaleEase);
}

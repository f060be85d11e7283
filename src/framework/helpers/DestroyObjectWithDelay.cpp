/*
 * Schedules the destruction of the component's own object whenever it is enabled with a positive
 * delay.
 */
#include "framework/helpers/DestroyObjectWithDelay.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(DestroyObjectWithDelay);

void DestroyObjectWithDelay::Describe(Fields<DestroyObjectWithDelay>& i_Fields)
{
    i_Fields.Add("m_Delay", &DestroyObjectWithDelay::m_Delay).Add("m_ToPool", &DestroyObjectWithDelay::m_ToPool);
}

void DestroyObjectWithDelay::OnEnabled()
{
    if (m_Delay > 0.0f)
        CallLater(m_Delay, &DestroyObjectWithDelay::onDestroy);
}

void DestroyObjectWithDelay::onDestroy()
{
    // Tested when the delay runs out, so a pooled object still goes through the wait.
    if (!m_ToPool)
        Destroy(GetSceneObject());
}
}

/*
 * Hands a result over by polling: the setter stores it and raises a flag, which OnLateFrame checks
 * each time it runs.
 */
#include "services/consent/SettingsCMPMainThreadCallbackDispatcher.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

namespace Vornix
{
REGISTER_TYPE(SettingsCMPMainThreadCallbackDispatcher);

void SettingsCMPMainThreadCallbackDispatcher::SetReadyToCallback(bool i_Result)
{
    m_Result = i_Result;
    // Raised last, so that OnLateFrame can't see the flag before the result is in place.
    m_IsReady = true;
}

void SettingsCMPMainThreadCallbackDispatcher::OnLateFrame()
{
    if (!m_IsReady)
        return;
    m_Callback(m_Result);
    Destroy(GetSceneObject());
}
}

#include "framework/buttons/TButtonModule.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
void TButtonModule::Describe(Fields<TButtonModule>& i_Fields)
{
    i_Fields.Add("m_ColorStates", &TButtonModule::m_ColorStates);
}

void TButtonModule::SetState(eButtonState i_State)
{
    // While the button is normal, its screen may have recoloured it.
    if (m_CurrentState == eButtonState::Normal)
        ResetModule();
    m_CurrentState = i_State;
    ShowTinted(i_State == eButtonState::Disabled ? m_ColorStates.DisabledColor : Color::White);
}
}

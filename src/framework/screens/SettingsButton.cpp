#include "framework/screens/SettingsButton.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "framework/screens/MenuManagerBase.h"

REGISTER_TYPE(SettingsButton);

void SettingsButton::Describe(Fields<SettingsButton>& i_Fields)
{
    i_Fields.Add("m_SettingsButton", &SettingsButton::m_SettingsButton);
}

void SettingsButton::SetRefs()
{
    m_SettingsButton = GetComponentInChildren<RavixSDK::BasicButton>(true);
}

void SettingsButton::OnEnabled()
{
    if (m_SettingsButton)
        m_SettingsButton->Setup([] { MenuManagerBase::Instance()->OpenMenuScreen("Screen_Settings"); });
}

#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

/// Has the button on its object or below open the settings.
class SettingsButton : public Component
{
public:
    static void Describe(Fields<SettingsButton>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    Handle<RavixSDK::BasicButton> m_SettingsButton;
};

#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
class ImageToggle;
}

/// Switches vibration on and off, and shows which it is.
class VibrationButton : public Component
{
public:
    static void Describe(Fields<VibrationButton>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    void onVibrationButtonClick();
    void updateVibrationButtonImage();

    Handle<RavixSDK::BasicButton> m_VibrationButton;
    Handle<RavixSDK::ImageToggle> m_VibrationImageToggle;
};

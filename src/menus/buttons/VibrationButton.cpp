/*
 * Flips the haptics setting on a tap and shows its state in an image. HapticManager holds the
 * setting and the button keeps no copy, so the image is read back from the manager each time.
 */
#include "menus/buttons/VibrationButton.h"

#include "audio/HapticManager.h"
#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "framework/buttons/ImageToggle.h"

REGISTER_TYPE(VibrationButton);

void VibrationButton::Describe(Fields<VibrationButton>& i_Fields)
{
    i_Fields.Add("m_VibrationButton", &VibrationButton::m_VibrationButton)
        .Add("m_VibrationImageToggle", &VibrationButton::m_VibrationImageToggle);
}

void VibrationButton::SetRefs()
{
    m_VibrationButton = GetComponentInChildren<RavixSDK::BasicButton>(true);
    m_VibrationImageToggle = GetComponentInChildren<RavixSDK::ImageToggle>(true);
}

void VibrationButton::OnEnabled()
{
    if (m_VibrationButton)
        m_VibrationButton->Setup({this, &VibrationButton::onVibrationButtonClick});
    // The setting may have changed while the button was disabled, so the image is brought up to
    // date on each enable.
    updateVibrationButtonImage();
}

void VibrationButton::onVibrationButtonClick()
{
    HapticManager* haptics = HapticManager::Instance();
    haptics->SetIsHapicEnabled(!haptics->IsHapicEnabled());
    updateVibrationButtonImage();
}

void VibrationButton::updateVibrationButtonImage()
{
    if (m_VibrationImageToggle)
        m_VibrationImageToggle->Set(HapticManager::Instance()->IsHapicEnabled());
}

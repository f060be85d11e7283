#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/IButtonComponent.h"

namespace RavixSDK
{
/// Scales its object while the button is held.
class ButtonScaleComponent : public Component, public IButtonComponent
{
public:
    /// Shared by all buttons, in the `Menus` settings.
    struct Parameters
    {
        static void Describe(Fields<Parameters>& i_Fields);

        float ScaleOutScale = 1.15f; ///< A factor of the scale at rest.
        float ScaleOutDuration = 0.25f;
        eEase ScaleOutEase = eEase::OutBack;
        float ScaleInDuration = 0.25f;
        eEase ScaleInEase = eEase::OutCubic;
    };

    void OnCreated() override;
    void OnDisabled() override;

    void OnDown() override;
    void OnUp() override;
    void OnClick() override {}

private:
    void scaleTo(float i_Factor, float i_Duration, eEase i_Ease);
    void onInteractivityChanged(bool i_IsInteractable);

    Tween m_Tween;
    Vector3 m_OriginalScale = One;
    bool m_IsHeld = false;
};
}

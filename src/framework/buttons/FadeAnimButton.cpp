/*
 * Hides the button at setup, then fades it in with two tweens that are found again by ids made
 * from the object's instance id.
 */
#include "framework/buttons/FadeAnimButton.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

namespace RavixSDK
{
REGISTER_TYPE(FadeAnimButton);

void FadeAnimButton::Setup(const SelvorSDKSlim::Animation::TweenData& i_TweenData, Callback<> i_OnClick)
{
    BasicButton::Setup(std::move(i_OnClick));
    setGraphicVisibility(false);
    Tweens::Kill(fadeDelayID());
    Tweens::Kill(fadeAnimID());
    Tweens::DelayedCall(i_TweenData.Delay, {this, [this] { SetInteractivity(true); }}).SetId(fadeDelayID());
    Tweens::Fade(m_CanvasGroup, 1.0f, i_TweenData.Duration)
        .SetEase(i_TweenData.Ease)
        .SetDelay(i_TweenData.Delay)
        .SetId(fadeAnimID());
}

void FadeAnimButton::ResetButton()
{
    // Completing comes before the base reset, so that a `SetInteractivity(true)` from the delayed
    // call can't outlast the reset.
    Tweens::Complete(fadeDelayID());
    Tweens::Complete(fadeAnimID());
    BasicButton::ResetButton();
}

std::string FadeAnimButton::fadeDelayID() const
{
    return std::to_string(GetSceneObject()->InstanceId());
}

std::string FadeAnimButton::fadeAnimID() const
{
    // Differs from the delay's id: instance 42 gives "42" there and "42_42" here.
    return fmt::format("{0}_{0}", GetSceneObject()->InstanceId());
}
}

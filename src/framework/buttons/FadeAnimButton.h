#pragma once

#include "framework/buttons/BasicButton.h"
#include "framework/widgets/TweenData.h"

namespace RavixSDK
{
/// A button that fades in after a delay, by a canvas group on its own object. It takes clicks while still invisible.
class FadeAnimButton : public BasicButton
{
public:
    using BasicButton::Setup;
    void Setup(const SelvorSDKSlim::Animation::TweenData& i_TweenData, Callback<> i_OnClick);
    void ResetButton() override;

private:
    std::string fadeDelayID() const;
    std::string fadeAnimID() const;
};
}

#pragma once

#include "menus/results/TResultScreen.h"

class Image;
class Text;

namespace RavixSDK
{
class BasicButton;
}

namespace SelvorSDKSlim
{
class Scaler;
}

/// Counts down after a failure that could be continued, and then makes it final. Its revive button has no effect.
class Screen_LevelFailedWithRevive : public TResultScreen
{
public:
    static void Describe(Fields<Screen_LevelFailedWithRevive>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override { m_CircleTween.Kill(); }
    void SetRefs() override;

private:
    void onNoThanksButtonClick() override { gameOver(); }
    void showTimeLeft(float i_Seconds);
    void gameOver();

    Handle<Text> m_LevelID;
    Handle<Image> m_Filler;
    Handle<Text> m_ReviveTime;
    Handle<SelvorSDKSlim::Scaler> m_RevivalTimeScaler;
    Handle<RavixSDK::BasicButton> m_ReviveButton;
    Tween m_CircleTween;
};

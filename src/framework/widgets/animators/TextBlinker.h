#pragma once

#include "framework/widgets/animators/AnimatorBase.h"

class Text;

namespace SelvorSDKSlim
{
/// Tweens the colour of `Text`, or of `TextTMP` when that is not set.
class TextBlinker : public AnimatorBase
{
public:
    static void Describe(Fields<TextBlinker>& i_Fields);

    void StartAnimation() override;
    void ResetValues() override;

    Color Initial;
    Color Final;
    Handle<::Text> Text;
    Handle<::Text> TextTMP;
};
}

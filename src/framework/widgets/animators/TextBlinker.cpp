/*
 * Tints one text towards Final, with Text taking precedence over TextTMP, and resets to Initial.
 */
#include "framework/widgets/animators/TextBlinker.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(TextBlinker);

void TextBlinker::Describe(Fields<TextBlinker>& i_Fields)
{
    i_Fields.Base<AnimatorBase>()
        .Add("Initial", &TextBlinker::Initial)
        .Add("Final", &TextBlinker::Final)
        .Add("Text", &TextBlinker::Text)
        .Add("TextTMP", &TextBlinker::TextTMP);
}

void TextBlinker::StartAnimation()
{
    AnimatorBase::StartAnimation();
    Play(Tweens::Tint(Text ? Text : TextTMP, Final, Duration));
}

void TextBlinker::ResetValues()
{
    AnimatorBase::ResetValues();
    // Both texts are recoloured, though a start tints just one. The leading :: is needed because
    // the member Text hides the class name.
    for (::Text* text : {Text, TextTMP})
        if (text)
            text->SetColor(Initial);
}
}

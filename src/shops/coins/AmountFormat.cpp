/*
 * Puts an amount into a text, either as plain digits or in place of {0} in the text's own format.
 */
#include "shops/coins/AmountFormat.h"

#include "engine/core/text/TextPieces.h"
#include "engine/ui/Text.h"
#include "framework/utils/ProjectUtils.h"

using namespace Ravix::Game::Utils;

namespace RavixSDK::Collectable
{
void AmountFormat::Write(Text* o_Text, int i_Amount, bool i_UseFormat, bool i_HideBigNumbers)
{
    if (!o_Text)
        return;
    if (!i_UseFormat)
        return o_Text->SetText(std::to_string(i_Amount));
    // Read once, because the first formatted write overwrites the placeholder: "+{0}" with 25
    // leaves "+25" in the text.
    if (!m_Format)
        m_Format = o_Text->GetText();

    const std::string amount =
        i_HideBigNumbers ? ProjectUtils::FormatCompactNumber(i_Amount) : std::to_string(i_Amount);
    o_Text->SetText(TextPieces::ReplaceAll(*m_Format, "{0}", amount));
}
}

#include "shops/coins/AmountFormat.h"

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
    if (!m_Format)
        m_Format = o_Text->GetText();

    constexpr std::string_view Placeholder = "{0}";
    const std::string amount =
        i_HideBigNumbers ? ProjectUtils::FormatCompactNumber(i_Amount) : std::to_string(i_Amount);
    std::string text = *m_Format;
    for (size_t at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at))
        text.replace(at, Placeholder.size(), amount);
    o_Text->SetText(text);
}
}

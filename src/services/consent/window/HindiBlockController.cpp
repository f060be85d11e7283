/*
 * Shows the Hindi consent text in one of two layouts, chosen by the length of the company's name,
 * and moves its pieces to a legacy font if asked. The pieces convert themselves on their first
 * frame once enabled; the company's name is set as given, without conversion.
 */
#include "services/consent/window/HindiBlockController.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/core/text/Unicode.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Text.h"
#include "services/consent/scripts/UnicodeToKruti.h"
#include "services/consent/window/UserConsentLanguage.h"

namespace Vornix
{
REGISTER_TYPE(hindiGlyph);
REGISTER_TYPE(HindiBlockController);

void hindiGlyph::Describe(Fields<hindiGlyph>& i_Fields)
{
    i_Fields.Add("hindiText", &hindiGlyph::HindiText);
}

void hindiGlyph::OnFirstFrame()
{
    // Replaces the text with its converted form, so it must run just once: the result is no longer
    // Unicode Hindi and cannot be converted again.
    if (HindiText)
        HindiText->SetText(UnicodeToKruti::Convert(HindiText->GetText()));
}

void HindiBlockController::Describe(Fields<HindiBlockController>& i_Fields)
{
    using Self = HindiBlockController;
    i_Fields.Add("shortCompanyNameBlock", &Self::m_ShortCompanyNameBlock)
        .Add("longCompanyNameBlock", &Self::m_LongCompanyNameBlock)
        .Add("shortCompanyNameTextView", &Self::m_ShortCompanyNameTextView)
        .Add("longCompanyNameTextView", &Self::m_LongCompanyNameTextView);
}

void HindiBlockController::SetCompanyName(std::string_view i_Name)
{
    Log::Info("TADAA!");
    // The limit itself counts as long: a name of 11 characters takes the short block, while
    // "Ostrel Games", with 12, takes the long one. Exactly one of the blocks is asked to be
    // active, and only its view gets the name.
    const bool isLong = Unicode::Length(i_Name) >= UserConsentLanguage::LongCompanyName;
    SetActive(m_ShortCompanyNameBlock, !isLong);
    SetActive(m_LongCompanyNameBlock, isLong);
    if (Text* view = isLong ? m_LongCompanyNameTextView : m_ShortCompanyNameTextView)
        view->SetText(i_Name);
}

void HindiBlockController::UseLegacyFont(Handle<Font> i_Font)
{
    for (hindiGlyph* glyph : GetComponentsInChildren<hindiGlyph>(true))
    {
        if (glyph->HindiText)
            glyph->HindiText->SetFont(i_Font);
        // Enabling lets the glyph's first frame come, which converts its text. The font is set
        // before that, so converted text does not meet the old font.
        glyph->SetEnabled(true);
    }
}
}

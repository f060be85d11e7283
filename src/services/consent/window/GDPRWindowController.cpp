/*
 * Fills the consent window from one Contents value: logos, texts with a font that suits the
 * language, and button actions. Initialize drives it all, and for Hindi it finally swaps the plain
 * description for a separate block that has room for the company's name. Views and buttons are
 * optional, and those that are not set are skipped.
 */
#include "services/consent/window/GDPRWindowController.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/scene/Activation.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "framework/buttons/BasicButton.h"
#include "services/consent/scripts/UnicodeToKruti.h"
#include "services/consent/window/HindiBlockController.h"

namespace Vornix
{
REGISTER_TYPE(GDPRWindowController);

void GDPRWindowController::Describe(Fields<GDPRWindowController>& i_Fields)
{
    using Self = GDPRWindowController;
    // The keys are spelled apart from the members, some with an underscore and some without, so
    // renaming a member does not change its key.
    i_Fields.Add("_headerText", &Self::m_HeaderText)
        .Add("_gdprText", &Self::m_GdprText)
        .Add("_termsText", &Self::m_TermsText)
        .Add("_privacyText", &Self::m_PrivacyText)
        .Add("_acceptText", &Self::m_AcceptText)
        .Add("_acceptButton", &Self::m_AcceptButton)
        .Add("_termsButton", &Self::m_TermsButton)
        .Add("_privacyButton", &Self::m_PrivacyButton)
        .Add("thaiFont", &Self::m_ThaiFont)
        .Add("hindiFontChankaya", &Self::m_HindiFontChankaya)
        .Add("hindiFont", &Self::m_HindiFont)
        .Add("defaultFont", &Self::m_DefaultFont)
        .Add("hindiBlockController", &Self::m_HindiBlockController)
        .Add("logoImage", &Self::m_LogoImage)
        .Add("sharkImage", &Self::m_SharkImage)
        .Add("isoIosText", &Self::m_IsoIosText);
}

void GDPRWindowController::Initialize(Callback<> i_OnAccept, const Contents& i_Contents)
{
    showLogos(i_Contents);
    // Has to come before the Hindi block, which may then hide the description that was filled in
    // here.
    showTexts(i_Contents);
    if (i_Contents.IsHindi)
        showHindiBlock(i_Contents.CompanyName);

    if (m_AcceptButton)
        m_AcceptButton->Setup(std::move(i_OnAccept));
    // The link is copied into the action, because the click comes long after this call and
    // i_Contents may be gone by then.
    if (m_PrivacyButton)
        m_PrivacyButton->Setup([link = i_Contents.PrivacyLink] { Device::OpenUrl(link); });
    if (m_TermsButton)
        m_TermsButton->Setup([link = i_Contents.TermsLink] { Device::OpenUrl(link); });

    if (m_IsoIosText)
    {
        m_IsoIosText->SetText(i_Contents.LanguageIso);
        if (World::IsDebugBuild())
            m_IsoIosText->GetSceneObject()->SetActive(false);
    }
}

void GDPRWindowController::AddOnClickListener(Callback<> i_Action)
{
    if (m_AcceptButton)
        m_AcceptButton->ButtonClickEvent.Subscribe(std::move(i_Action));
}

void GDPRWindowController::showLogos(const Contents& i_Contents)
{
    if (m_LogoImage)
        m_LogoImage->SetSprite(i_Contents.CompanyLogo);
    if (m_SharkImage)
    {
        m_SharkImage->SetSprite(i_Contents.SharkLogo);
        // Without a sprite the image is hidden, so that no empty picture is drawn. The company's
        // logo gets no such treatment and stays as active as it was.
        m_SharkImage->GetSceneObject()->SetActive(i_Contents.SharkLogo);
    }
}

void GDPRWindowController::showTexts(const Contents& i_Contents)
{
    constexpr float ThaiLabelSize = 80.0f;
    constexpr float ThaiDescriptionSize = 60.0f;

    // One flag picks both the legacy font and the conversion of the text, since either without the
    // other is unreadable. Hindi without a legacy font uses m_HindiFont and unconverted text.
    // Hindi also wins if the contents claim to be Thai as well.
    const bool isLegacy = i_Contents.IsHindi && m_HindiFontChankaya;
    const bool isThai = i_Contents.IsThai && !i_Contents.IsHindi;
    Handle<Font> font = isThai ? m_ThaiFont : m_DefaultFont;
    if (i_Contents.IsHindi)
        font = isLegacy ? m_HindiFontChankaya : m_HindiFont;

    // Changes only what the language calls for. Without a font the text keeps its own, and the
    // size is touched for Thai alone: 80 for the header and labels, 60 for the longer description.
    // Thai sizes apply even when no Thai font is set.
    const auto show = [&](Text* o_View, const std::string& i_Text, float i_ThaiSize) {
        if (!o_View)
            return;
        if (font)
            o_View->SetFont(font);
        if (isThai)
            o_View->SetFontSize(i_ThaiSize);
        o_View->SetText(isLegacy ? UnicodeToKruti::Convert(i_Text) : i_Text);
    };
    show(m_HeaderText, i_Contents.Header, ThaiLabelSize);
    show(m_GdprText, i_Contents.Description, ThaiDescriptionSize);
    show(m_TermsText, i_Contents.TermsLabel, ThaiLabelSize);
    show(m_PrivacyText, i_Contents.PrivacyLabel, ThaiLabelSize);
    show(m_AcceptText, i_Contents.AcceptLabel, ThaiLabelSize);
    if (m_GdprText && i_Contents.GoesOverflow)
        m_GdprText->SetWraps(false);
}

/// The legacy font has no Latin letters, so the company's name needs a text of its own among the Hindi ones.
void GDPRWindowController::showHindiBlock(const std::string& i_CompanyName)
{
    // Returning here leaves the plain description visible, so Hindi is still shown when the window
    // has no block.
    if (!m_HindiBlockController)
        return;
    m_HindiBlockController->GetSceneObject()->SetActive(true);
    m_HindiBlockController->SetCompanyName(i_CompanyName);
    // Only a legacy font needs this call, as it also switches on the conversion of the block's
    // texts. Otherwise they keep the font and the text they have.
    if (m_HindiFontChankaya)
        m_HindiBlockController->UseLegacyFont(m_HindiFontChankaya);
    SetActive(m_GdprText, false);
}
}

#pragma once

#include "engine/core/Object.h"

namespace Vornix
{
/// The consent window's texts in one language. What it returns is ready to be drawn from left to right.
struct UserConsentLanguage
{
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";
    /// From this many characters on, a company's name gets a line of its own where lines are laid out by hand.
    static constexpr int LongCompanyName = 12;

    static void Describe(Fields<UserConsentLanguage>& i_Fields);

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    /// Right-to-left lines are reversed already, so wrapping would put them in the wrong order.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    /// Whether the code names the same language, of whichever country.
    bool FallbackIso(std::string_view i_Iso) const;

    std::string Header() const { return forDisplay(GDPRHeader); }
    std::string Terms() const { return forDisplay(GDPRTermsButton); }
    std::string Privacy() const { return forDisplay(GDPRPrivacyButton); }
    std::string Accept() const { return forDisplay(GDPRAcceptButton); }
    std::string Description(std::string_view i_CompanyName) const;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

private:
    std::string forDisplay(std::string_view i_Text) const;
};
}

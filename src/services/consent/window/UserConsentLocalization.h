#pragma once

#include "engine/scene/assets/Asset.h"
#include "services/consent/window/UserConsentLanguage.h"

namespace Vornix
{
/// The consent window's languages, and the choice among them.
class UserConsentLocalization : public Asset
{
public:
    static constexpr std::string_view EnglishIso = "en-US";

    static void Describe(Fields<UserConsentLocalization>& i_Fields);

    /// The device's language and country: "pt-BR".
    static std::string GetLanguageIso();
    /// From the system's description; 0 on a system that names none.
    static int AndroidApiVersion();

    /// A language that is not listed is an error, and gives English.
    void SelectDeviceLanguage();
    /// The exact code in any case, else the same language of another country, else the first one listed.
    void SetLanguage(std::string_view i_Iso);
    const UserConsentLanguage& GetLocalization() const;
    const std::string& GetCurrentLanguage() const { return GetLocalization().languageIso; }

    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }

    std::string GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }
    std::string GetGDPRDescriptionLocalized(std::string_view i_CompanyName) const;
    /// A long label is broken into two lines.
    std::string GetGDPRTermsButtonTextLocalized() const { return linkLabel(GetLocalization().Terms()); }
    std::string GetGDPRPrivacyButtonTextLocalized() const { return linkLabel(GetLocalization().Privacy()); }
    std::string GetAcceptText() const;

private:
    std::optional<size_t> find(std::string_view i_Iso) const;
    std::string linkLabel(std::string i_Label) const;

    std::vector<UserConsentLanguage> m_Localizations;
    size_t m_CurrentLanguageIndex = 0;
};

/// A text in one language.
struct PramelLocalization
{
    static void Describe(Fields<PramelLocalization>& i_Fields);

    std::string Code;
    std::string LocalizedText;
};

/// A text in all its languages.
class PramelLocalizationSettings : public Asset
{
public:
    static void Describe(Fields<PramelLocalizationSettings>& i_Fields);

    const std::vector<PramelLocalization>& Localization() const { return m_Localizations; }

private:
    std::vector<PramelLocalization> m_Localizations;
};
}

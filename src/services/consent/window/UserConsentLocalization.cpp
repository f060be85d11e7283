/*
 * Picks the consent window's language and hands out its texts. The device's locale is reduced to a
 * short code, which is looked up in the list, and the index found is what the text getters then
 * use. Link labels that are too long for one line are broken in two on the way out.
 */
#include "services/consent/window/UserConsentLocalization.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/Locale.h"
#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Device.h"
#include "services/consent/ConsentLog.h"

#include <charconv>

namespace Vornix
{
REGISTER_TYPE(UserConsentLocalization);
REGISTER_TYPE(PramelLocalizationSettings);

void UserConsentLocalization::Describe(Fields<UserConsentLocalization>& i_Fields)
{
    i_Fields.Add("localizations", &UserConsentLocalization::m_Localizations);
}

int UserConsentLocalization::AndroidApiVersion()
{
    constexpr std::string_view Marker = "api-";
    // Lower case lets the marker match however the system writes it: a description with "API-33"
    // gives 33, as parsing stops at the first character that is no digit. With no marker, or no
    // valid number after it, the level stays 0.
    const std::string system = Unicode::ToLowerInvariant(Device::OperatingSystem());
    int level = 0;
    if (const size_t place = system.find(Marker); place != std::string::npos)
        std::from_chars(system.data() + place + Marker.size(), system.data() + system.size(), level);
    ConsentLog::Info("Android system ver: {}", level);
    return level;
}

std::string UserConsentLocalization::GetLanguageIso()
{
    constexpr int FirstLevelWithLocaleLists = 24;

    std::vector<std::string> parts = TextPieces::Split(Locale::Code(), "-");
    // Keeps at most two parts, so "zh-Hans-CN" becomes "zh-Hans". The minimum keeps a lone "en"
    // from growing an empty second part, which would turn it into "en-".
    parts.resize(std::min<size_t>(parts.size(), 2));
    // Hebrew is listed by its older code, which is the one that phones report.
    if (parts.front() == "he")
        parts.front() = "iw";
    std::string code = TextPieces::Join(parts, "-");

    // The level affects only this log line; the code returned is the same on every version.
    if (AndroidApiVersion() < FirstLevelWithLocaleLists)
        ConsentLog::Info("Android lang: {}", code);
    ConsentLog::Info("Lang ISO {}", Unicode::ToLowerInvariant(code));
    return code;
}

void UserConsentLocalization::SelectDeviceLanguage()
{
    const std::string iso = GetLanguageIso();
    // A match by language alone counts as listed too, so English is chosen only when neither the
    // code nor its language is there. If English itself is missing, SetLanguage falls back to the
    // first entry.
    const bool isListed = find(iso).has_value();
    if (!isListed)
        ConsentLog::Error("Can't find language with iso {}!", iso);
    SetLanguage(isListed ? iso : EnglishIso);
}

void UserConsentLocalization::SetLanguage(std::string_view i_Iso)
{
    m_CurrentLanguageIndex = find(i_Iso).value_or(0);
}

std::optional<size_t> UserConsentLocalization::find(std::string_view i_Iso) const
{
    // An exact match anywhere beats an earlier one by language, so the loop goes on after noting
    // the first fallback. With "en-US", "pt-PT" and "pt-BR" listed, "pt-BR" notes index 1 but
    // returns 2, while "pt-AO" returns 1.
    std::optional<size_t> fallback;
    for (size_t i = 0; i < m_Localizations.size(); ++i)
    {
        if (Unicode::ToLowerInvariant(m_Localizations[i].languageIso) == Unicode::ToLowerInvariant(i_Iso))
            return i;
        if (!fallback && m_Localizations[i].FallbackIso(i_Iso))
            fallback = i;
    }
    return fallback;
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const
{
    // Static, so the reference returned stays valid. It serves an empty list, where even index 0
    // would be out of range; otherwise the index comes from find or is 0, and is in range.
    static const UserConsentLanguage s_Blank;
    return m_Localizations.empty() ? s_Blank : m_Localizations[m_CurrentLanguageIndex];
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(std::string_view i_CompanyName) const
{
    return GetLocalization().Description(i_CompanyName);
}

std::string UserConsentLocalization::GetAcceptText() const
{
    // Arabic and Hebrew labels come back from Accept untrimmed, so they are trimmed here.
    return Unicode::Trim(GetLocalization().Accept());
}

std::string UserConsentLocalization::linkLabel(std::string i_Label) const
{
    // Counted in characters, while the split uses byte positions, which works because a space is a
    // single byte in UTF-8. "Privacy Policy" has 14 and stays whole; "Terms and Conditions" has 20
    // and becomes "Terms and" over "Conditions". A label without a space is not broken at any
    // length.
    constexpr int LongLabel = 18;
    if (const size_t space = i_Label.rfind(' '); space != std::string::npos && Unicode::Length(i_Label) >= LongLabel)
    {
        const std::string left = i_Label.substr(0, space);
        const std::string right = i_Label.substr(space + 1);
        // A right-to-left label starts at its right end, which therefore goes on top.
        i_Label = IsOverflowRequired() ? right + '\n' + left : left + '\n' + right;
    }
    return Unicode::Trim(i_Label);
}

// Entries are held by value in the settings' vector, so this type describes its fields but is not
// registered above.
void PramelLocalization::Describe(Fields<PramelLocalization>& i_Fields)
{
    i_Fields.Add("Code", &PramelLocalization::Code).Add("LocalizedText", &PramelLocalization::LocalizedText);
}

void PramelLocalizationSettings::Describe(Fields<PramelLocalizationSettings>& i_Fields)
{
    i_Fields.Add("_localizations", &PramelLocalizationSettings::m_Localizations);
}
}

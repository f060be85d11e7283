/*
 * Holds the current language tag and the decimal separator that ICU gives for it. Set replaces
 * both together, and the other functions read them from s_State. SystemCode only reports what the
 * environment names, so its result takes effect once it is passed to Set.
 */
#include "engine/core/text/Locale.h"

#include "engine/core/WorldLocal.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>

namespace
{
struct LocaleState
{
    std::string Code = "en-US";
    std::string DecimalSeparator = ".";
};

WorldLocal<LocaleState> s_State;

std::string ToLanguageTag(std::string_view i_Code)
{
    // Cuts the encoding and modifier: "de_DE.UTF-8@euro" becomes "de-DE". The neutral names "C"
    // and "POSIX" name no language and give the default.
    std::string tag(i_Code.substr(0, i_Code.find_first_of(".@")));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag.empty() || tag == "C" || tag == "POSIX" ? LocaleState().Code : tag;
}
}

namespace Locale
{
void Set(std::string_view i_Code)
{
    *s_State = {.Code = ToLanguageTag(i_Code)};

    // Numbers are always written with Latin digits, so they take the separator that goes with those.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(Code(), status);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    // ICU calls do nothing once the status holds a failure, so one check covers all three. The
    // assignment above has already reset the separator to ".", which then stays.
    if (U_FAILURE(status))
        return;
    // toUTF8String appends, so the default must go first.
    s_State->DecimalSeparator.clear();
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(s_State->DecimalSeparator);
}

std::string SystemCode()
{
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return ToLanguageTag(value);
    return LocaleState().Code;
}

const std::string& Code()
{
    return s_State->Code;
}

std::string Language()
{
    // Without a hyphen, find gives npos and the whole code is returned.
    return Code().substr(0, Code().find('-'));
}

const std::string& DecimalSeparator()
{
    return s_State->DecimalSeparator;
}
}

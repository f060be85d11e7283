/*
 * Cleans up names by replacing or erasing characters, with title case where the result is for
 * display.
 */
#include "framework/utils/TextUtils.h"

#include "engine/core/text/Unicode.h"

namespace Ravix::Game::Utils::TextUtils
{
namespace
{
constexpr std::string_view RX_VAR_NAME = R"([^\p{L}\p{Nd}\-_])";
// Same negated set as for names, but '/' is kept so that a path stays split.
constexpr std::string_view RX_VAR_PATH = R"([^\p{L}\p{Nd}\-_\/])";
}

std::string Humanize(std::string_view i_Source)
{
    return Unicode::ToTitleCase(Unicode::ReplaceCharacters(i_Source, R"([_\-])", U' '));
}

std::string ProcessID(std::string_view i_Text, bool i_IsPath)
{
    return Unicode::ReplaceCharacters(i_Text, i_IsPath ? RX_VAR_PATH : RX_VAR_NAME, U'-');
}

std::string ProcessScriptName(std::string_view i_Text)
{
    std::string name(i_Text);
    std::erase(name, ' ');
    return name;
}

std::string ProcessNamespace(std::string_view i_Text)
{
    // Without a dot or space the search gives npos, and adding 1 wraps to 0, which keeps the whole
    // text.
    return Unicode::ToTitleCase(i_Text.substr(i_Text.find_last_of(". ") + 1));
}
}

#pragma once

#include <string>
#include <string_view>

/// Tidies text for display names and identifiers.
namespace Ravix::Game::Utils::TextUtils
{
/// "frying_pan" becomes "Frying Pan".
std::string Humanize(std::string_view i_Source);

/// Of an object's text form; empty for none.
template <class T>
    requires requires(const T& i_Object) { i_Object.ToString(); }
std::string Humanize(const T* i_Source)
{
    return i_Source ? Humanize(i_Source->ToString()) : std::string();
}

/// Puts '-' for everything but letters, digits, '-', '_' and, in a path, '/'.
std::string ProcessID(std::string_view i_Text, bool i_IsPath);
/// Without spaces.
std::string ProcessScriptName(std::string_view i_Text);
/// The last piece of a dotted name, in title case.
std::string ProcessNamespace(std::string_view i_Text);
}

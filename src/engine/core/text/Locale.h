#pragma once

#include <string>
#include <string_view>

/// The player's language and way of writing numbers. It is "en-US" until the program says otherwise.
namespace Locale
{
/// Takes a language tag ("pt-BR") or a POSIX name ("pt_BR.UTF-8").
void Set(std::string_view i_Code);
/// The locale that the environment asks for.
std::string SystemCode();

/// A language tag: "pt-BR".
const std::string& Code();
/// Its first part: "pt".
std::string Language();
const std::string& DecimalSeparator();
}

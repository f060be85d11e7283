#pragma once

#include <span>

/// The presentation forms of the Arabic and Persian letters.
namespace Vornix::ArabicTable
{
/// A letter's forms are consecutive code points: isolated, final, initial, medial. Some have only the first one or two.
struct ArabicMapping
{
    char32_t From;
    char32_t To; ///< The isolated form.
    int Forms;
};

std::span<const ArabicMapping> MapList();
/// Null for anything but those letters.
const ArabicMapping* Find(char32_t i_Character);
/// The isolated form, or the character itself when it has none.
char32_t Convert(char32_t i_Character);
}

/*
 * Keeps the lists of script steps and dump functions, filled at program start, and splits a
 * script's line into arguments. StepArguments only moves a view along the line, so the line's text
 * must outlive it and the words it gave.
 */
#include "engine/playtest/PlaySteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
template <class T>
std::vector<T>& Registered()
{
    // Made on first use, so that registering works in whatever order files are initialised.
    static std::vector<T> list;
    return list;
}
}

std::string_view StepArguments::Word()
{
    constexpr std::string_view spaces = " \t";
    const size_t quotes = m_Rest.starts_with('"') ? 1 : 0;
    const size_t end = std::min(m_Rest.find_first_of(quotes ? "\"" : spaces, quotes), m_Rest.size());
    const std::string_view word = m_Rest.substr(quotes, end - quotes);
    // For "a b" in quotes and then 3, this skips the closing quote and the space, and leaves 3.
    // Without a closing quote the word runs to the end.
    m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(spaces, end + quotes), m_Rest.size()));
    return word;
}

std::optional<float> StepArguments::Number()
{
    const std::string_view word = Word();
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Refuses "12x", of which only a part is a number, as well as "inf" and "nan".
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::string_view StepArguments::Rest()
{
    const std::string_view rest = std::exchange(m_Rest, {});
    // A lone quote must not count as both ends.
    const bool isQuoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return isQuoted ? rest.substr(1, rest.size() - 2) : rest;
}

bool PlaySteps::Add(const PlayStep& i_Step)
{
    std::vector<PlayStep>& steps = Registered<PlayStep>();
    steps.insert(std::ranges::upper_bound(steps, i_Step.Name, {}, &PlayStep::Name), i_Step);
    return true;
}

const PlayStep* PlaySteps::Find(std::string_view i_Name)
{
    const auto found = std::ranges::find(All(), i_Name, &PlayStep::Name);
    return found != All().end() ? &*found : nullptr;
}

std::span<const PlayStep> PlaySteps::All()
{
    return Registered<PlayStep>();
}

bool PlaySteps::AddDumpFields(DumpFields i_Fields)
{
    Registered<DumpFields>().push_back(i_Fields);
    return true;
}

std::span<const DumpFields> PlaySteps::AllDumpFields()
{
    return Registered<DumpFields>();
}

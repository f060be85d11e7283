/*
 * Formats an analytics event as a rich-text block, with a headline, a dashed rule and one line per
 * detail, and writes it to the log as a single message.
 */
#include "services/analytics/LoggerUtils.h"

#include "engine/core/text/Unicode.h"
#include "engine/scene/World.h"

namespace RavixSDK::LoggerUtils
{
namespace
{
std::string TextOf(const Json& i_Value)
{
    if (i_Value.IsBool())
        return i_Value.Bool() ? "True" : "False";
    // Text is returned bare, since dumping it as JSON would add quotes.
    return i_Value.IsText() ? i_Value.Text() : i_Value.Dump();
}
}

void DebugLogEvent(std::string_view i_Service, std::string_view i_Event, const Json& i_Details)
{
    constexpr int RuleDashes = 42;

    // Leaves before any formatting, so other builds do not pay for it.
    if (!World::IsDebugBuild())
        return;
    std::string text = fmt::format("<b><color=#00FF00> [ANALYTICS]</color></b>:   <b>{}</b> ({})\n",
                                   Unicode::ToUpperInvariant(i_Event), Unicode::ToLowerInvariant(i_Service));
    for (int i = 0; i < RuleDashes; ++i)
        text += " -";
    text += fmt::format("\n[Event]: {}\n[Details]:\n", i_Event);
    for (size_t i = 0; i < i_Details.Keys().size(); ++i)
        text += fmt::format("    {} : {}\n", i_Details.Keys()[i], TextOf(i_Details.Items()[i]));
    // Passed as an argument, because braces inside the text would otherwise be read as format
    // fields.
    Log::Info("{}", text);
}
}

/*
 * Sends each log line to the current sink, or to standard error without one. Formatted lines pass
 * through `Write`, which counts errors and holds the lock while the sink runs, so lines from
 * several threads don't mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace
{
Log::Sink s_Sink;
int s_ErrorCount = 0;
/// A thread opening the window may write while the content loads; a sink may write again.
std::recursive_mutex s_Writing;
}

Log::Sink Log::SetSink(Sink i_Sink)
{
    const std::scoped_lock lock(s_Writing);
    return std::exchange(s_Sink, std::move(i_Sink));
}

int Log::ErrorCount()
{
    return s_ErrorCount;
}

void Log::Write(eLevel i_Level, std::string_view i_Text)
{
    const std::scoped_lock lock(s_Writing);
    if (i_Level == eLevel::Error)
        ++s_ErrorCount;
    if (s_Sink)
        return s_Sink(i_Level, i_Text);
    Print(i_Level, i_Text);
}

void Log::Print(eLevel i_Level, std::string_view i_Text)
{
    // In the order of `eLevel`, whose value is the index.
    constexpr const char* Labels[] = {"info", "warning", "error"};
    // The explicit length is needed because a `string_view` need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", Labels[static_cast<int>(i_Level)], static_cast<int>(i_Text.size()),
                 i_Text.data());
}

void Log::WriteFormatted(eLevel i_Level, fmt::string_view i_Format, fmt::format_args i_Args)
{
    Write(i_Level, fmt::vformat(i_Format, i_Args));
}

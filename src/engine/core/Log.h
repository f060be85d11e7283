#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log. Lines go to standard error unless a sink is set.
namespace Log
{
enum class eLevel
{
    Info,
    Warning,
    Error
};

using Sink = std::function<void(eLevel, std::string_view)>;

/// Returns the sink that was set before; an empty one means standard error.
Sink SetSink(Sink i_Sink);

/// Errors since the process began. Compare two readings to learn whether something failed in between.
int ErrorCount();

void Write(eLevel i_Level, std::string_view i_Text);
/// Puts a line on standard error, as the log does without a sink.
void Print(eLevel i_Level, std::string_view i_Text);
void WriteFormatted(eLevel i_Level, fmt::string_view i_Format, fmt::format_args i_Args);

template <class... Args>
void Info(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    WriteFormatted(eLevel::Info, i_Format, fmt::make_format_args(i_Args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    WriteFormatted(eLevel::Warning, i_Format, fmt::make_format_args(i_Args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    WriteFormatted(eLevel::Error, i_Format, fmt::make_format_args(i_Args...));
}
}

/*
 * Puts the consent package's prefix before a formatted message and passes the result to the engine
 * log. Info, Warning and Error only fix the level and forward to Write, so the prefix is kept in
 * one place.
 */
#pragma once

#include "engine/core/Log.h"

/// The log, behind the consent package's prefix.
namespace Vornix::ConsentLog
{
// The format string is checked against the argument types at compile time, so a mismatch doesn't
// build.
template <class... Args>
void Write(Log::eLevel i_Level, fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    Log::Write(i_Level, "[Ostrel User Consent Manager] " + fmt::format(i_Format, std::forward<Args>(i_Args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    Write(Log::eLevel::Info, i_Format, std::forward<Args>(i_Args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    Write(Log::eLevel::Warning, i_Format, std::forward<Args>(i_Args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> i_Format, Args&&... i_Args)
{
    Write(Log::eLevel::Error, i_Format, std::forward<Args>(i_Args)...);
}
}

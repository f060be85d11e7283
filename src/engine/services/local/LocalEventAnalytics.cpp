/*
 * Collects events as lines of JSON in memory and writes them in one go at the Commit phase, or
 * sooner when SendEventsBuffer is called. Events are kept only after an Activate that allows
 * sending, and only if there is a data folder. A file about to outgrow its limit is rewritten
 * without its older lines.
 */
#include "engine/services/local/LocalEventAnalytics.h"

#include "engine/core/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace
{
/// Gives the system's reason when the lines can't be written, or 0.
int AppendLines(const std::filesystem::path& i_File, const std::string& i_Lines)
{
    std::error_code missing;
    // A file that doesn't exist yet sets the error code, and so takes the longer way below, where
    // it reads as empty.
    const uintmax_t size = std::filesystem::file_size(i_File, missing);
    if (!missing && size + i_Lines.size() <= LocalEventAnalytics::MostBytes)
        return Files::Append(i_File, i_Lines).value();

    std::string text = Files::Read(i_File).value_or("") + i_Lines;
    // Cuts just after a newline, so that the file begins with a whole line: a text of 600 KiB
    // loses its first 344 KiB and the rest of the line cut there.
    if (text.size() > LocalEventAnalytics::MostBytes)
        text.erase(0, text.find('\n', text.size() - LocalEventAnalytics::MostBytes / 2) + 1);
    return Files::Write(i_File, text) ? 0 : errno;
}
}

IEventAnalytics& IEventAnalytics::Get()
{
    return World::Get<LocalEventAnalytics>();
}

void LocalEventAnalytics::Activate(const Config& i_Config)
{
    m_IsActivated = true;
    m_IsSending = i_Config.DataSending && !World::Options().DataFolder.empty();
}

void LocalEventAnalytics::ReportEvent(std::string_view i_Name, const Json& i_Parameters)
{
    if (m_IsSending)
        m_Buffer += Json::Object().Set("event", i_Name).Set("params", i_Parameters).Dump() + '\n';
}

void LocalEventAnalytics::SendEventsBuffer()
{
    if (m_Buffer.empty())
        return;
    const std::filesystem::path file = std::filesystem::path(World::Options().DataFolder) / FileName;
    // The buffer is emptied before the outcome is known, so lines that can't be written are not
    // tried again and can't pile up.
    const int cause = AppendLines(file, std::exchange(m_Buffer, {}));
    if (cause && !std::exchange(m_HasWarned, true))
        Log::Warning("Can't write {}: {}. {} Until then, events are left out of it.", file.string(),
                     std::strerror(cause), Files::WhatToDo(cause));
}

void LocalEventAnalytics::Run(ePhase i_Phase)
{
    if (i_Phase == ePhase::Commit)
        SendEventsBuffer();
}

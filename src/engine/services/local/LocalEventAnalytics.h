#pragma once

#include "engine/scene/World.h"
#include "engine/services/IAnalytics.h"

/// Appends events to a file in the data folder, one to a line, by the end of the frame at the latest.
class LocalEventAnalytics final : public System, public IEventAnalytics
{
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    /// A file that would outgrow this keeps only its newer half.
    static constexpr size_t MostBytes = 512 * 1024;

    void Activate(const Config& i_Config) override;
    bool IsActivated() const override { return m_IsActivated; }
    void ReportEvent(std::string_view i_Name, const Json& i_Parameters) override;
    void SendEventsBuffer() override;

    void Run(ePhase i_Phase) override;

private:
    std::string m_Buffer;
    bool m_IsActivated = false;
    bool m_IsSending = false;
    bool m_HasWarned = false;
};

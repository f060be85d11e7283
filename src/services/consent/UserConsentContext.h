#pragma once

#include "engine/core/Tracked.h"
#include "engine/services/IConsentService.h"

#include <optional>

namespace Vornix
{
enum class InternetConnectionStatus
{
    Unknown,
    Connected,
    NotConnected
};

/// What the consent steps know: this run's findings, and the stored answers. Each write is saved at once.
class UserConsentContext : public Tracked
{
public:
    static constexpr std::string_view StoredConsentKey = "cons";
    static constexpr std::string_view StoredAttKey = "consatt";
    static constexpr std::string_view StoredCmpKey = "conscmp";
    static constexpr std::string_view StoredVornixVersion = "consver";

    explicit UserConsentContext(std::string_view i_Version) : m_Version(i_Version) {}

    bool GdprEverAnswered() const;
    bool GdprConsent() const;
    /// Withdrawing it forgets the answer, so that the next start asks again.
    void SetGdprConsent(bool i_IsGiven);

    bool CmpEverShown() const;
    void SetCmpAnswered();
    void ResetCmpAnswered();
    /// The consent service is ready and lists at least one service.
    bool HasCmpServices() const { return CmpReadyStatus && !CmpReadyStatus->Consents.empty(); }

    bool AttEverAnswered() const;
    void SetAttAnswered();

    void SaveVersionOfVornixAsCurrent();

    std::vector<ServiceConsent> CmpConsents;
    std::optional<ConsentReadyStatus> CmpReadyStatus;
    bool CmpInitializationError = false;
    bool IsAttShownThisTime = false;
    bool IsGdprShownThisTime = false;
    bool IsCmpShownThisTime = false;

private:
    std::string m_Version;
};
}

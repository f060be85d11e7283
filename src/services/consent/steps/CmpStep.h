#pragma once

#include "engine/core/WorldLocal.h"
#include "services/consent/steps/BaseStep.h"

namespace Vornix::Steps
{
/// Waits a while for the consent service, and shows its first layer when it says that consent must be collected.
class CmpStep : public BaseStep
{
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;
    static constexpr float MaxTimeWaitingOffline = 5.0f;

    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;
};

/// Shows the first layer on request, outside the start-up flow.
class SettingsCmpStep : public BaseStep
{
public:
    bool IsStepReadyToDo(const UserConsentContext& i_Context) const override { return i_Context.HasCmpServices(); }
    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;

private:
    static inline WorldLocal<bool> s_IsShowing;
};
}

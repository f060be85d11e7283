#pragma once

#include "services/consent/steps/BaseStep.h"

namespace Vornix::Steps
{
/// Asks for tracking authorisation on platforms that have such a dialog. This one has not, so the flow skips it.
class AttStep : public BaseStep
{
public:
    static void Describe(Fields<AttStep>& i_Fields);

    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;

private:
    bool m_CallAttOnlyOnDemand = false;
};

/// The same, but only when the authorisation has not been given yet.
class PrewarmedAttStep : public AttStep
{
public:
    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;

private:
    static bool needsDialog();
};
}

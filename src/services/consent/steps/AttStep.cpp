/*
 * Lets the consent flow pass the tracking dialog: the base step logs that it is ignored and
 * succeeds. The prewarmed step asks for the current status first, and runs the base step and marks
 * the question answered in the context when that status is not Authorised. Both return true on
 * each path, so neither ends the flow.
 */
#include "services/consent/steps/AttStep.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "services/consent/ATTDialog.h"
#include "services/consent/ConsentLog.h"

namespace Vornix::Steps
{
REGISTER_TYPE(AttStep);
REGISTER_TYPE(PrewarmedAttStep);

void AttStep::Describe(Fields<AttStep>& i_Fields)
{
    i_Fields.Add("callAttOnlyOnDemand", &AttStep::m_CallAttOnlyOnDemand);
}

Task<bool> AttStep::DoStep(const UserConsentSettings&, const UserConsentLocalization&, UserConsentContext&)
{
    ConsentLog::Info("ATT dialog is ignored on {}", Device::OperatingSystem());
    co_return true;
}

Task<bool> PrewarmedAttStep::DoStep(const UserConsentSettings& i_Settings,
                                    const UserConsentLocalization& i_Localization, UserConsentContext& io_Context)
{
    if (needsDialog())
    {
        co_await AttStep::DoStep(i_Settings, i_Localization, io_Context);
        io_Context.SetAttAnswered();
    }
    else
        ConsentLog::Info("Prewarm returned false");
    co_return true;
}

bool PrewarmedAttStep::needsDialog()
{
    ConsentLog::Info("ATT Step: get att status...");
    // The callback writes to this local by reference, so it must run before GetAttStatus returns.
    // If it is not called, NotDetermined stays and the dialog counts as needed.
    auto status = ATTManagerAuthorizationStatus::NotDetermined;
    ATTDialog::GetAttStatus([&status](ATTManagerAuthorizationStatus i_Status) { status = i_Status; });
    ConsentLog::Info("ATT Step: status received: {}", EnumName(status));
    if (status != ATTManagerAuthorizationStatus::Authorised)
        return true;
    ConsentLog::Info("ATT Step: prewarm window skipped, since ATT is provided.");
    return false;
}
}

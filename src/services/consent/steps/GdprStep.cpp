/*
 * Asks for GDPR consent in the package's own window, once: an answer already stored in the context
 * skips the step and lets the flow go on.
 */
#include "services/consent/steps/GdprStep.h"

#include "engine/core/data/Fields.h"
#include "services/consent/ConsentLog.h"
#include "services/consent/UserConsentManager.h"

namespace Vornix::Steps
{
REGISTER_TYPE(GdprStep);

Task<bool> GdprStep::DoStep(const UserConsentSettings&, const UserConsentLocalization&, UserConsentContext& io_Context)
{
    ConsentLog::Info("Gdpr step started");
    if (io_Context.GdprEverAnswered())
    {
        ConsentLog::Info("Found GDPR consent, skip the step.");
        co_return true;
    }
    ConsentLog::Info("No GDPR answer is stored, starting the own dialog.");
    // Set before the wait, so the context already tells of the window while it is open. The
    // window's result becomes the step's, so false from it ends the flow.
    io_Context.IsGdprShownThisTime = true;
    co_return co_await UserConsentManager::Instance()->ShowGdprWindow(false);
}

void GdprStep::ShowIosNativeDialog()
{
    ConsentLog::Error("This cannot be called on Android!");
}
}

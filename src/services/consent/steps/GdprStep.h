#pragma once

#include "services/consent/steps/BaseStep.h"

namespace Vornix::Steps
{
/// Shows the package's own window, unless an answer is stored.
class GdprStep : public BaseStep
{
public:
    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;

    /// Not on this platform: it only logs an error.
    static void ShowIosNativeDialog();
};
}

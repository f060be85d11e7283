#pragma once

#include "services/consent/steps/BaseStep.h"

namespace Vornix::Steps
{
/// Configures and starts the consent service, without waiting for it.
class InitStep : public BaseStep
{
public:
    Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                      UserConsentContext& io_Context) override;
};
}

#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/assets/Asset.h"
#include "services/consent/UserConsentContext.h"

namespace Vornix
{
class UserConsentLocalization;
class UserConsentSettings;
}

namespace Vornix::Steps
{
/// One step of the consent flow.
class BaseStep : public Asset
{
public:
    virtual bool IsStepReadyToDo(const UserConsentContext& /*i_Context*/) const { return true; }
    /// False for a failure that ends the flow. The arguments outlive the task.
    virtual Task<bool> DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization& i_Localization,
                              UserConsentContext& io_Context) = 0;
};
}

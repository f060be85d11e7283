#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Vornix
{
BOOST_DEFINE_ENUM_CLASS(ATTManagerAuthorizationStatus, NotDetermined, Authorised, Denied, Restricted)

/// The bridge to the system's tracking dialog. This platform has none, so every request is authorised at once.
class ATTDialog : public Component
{
public:
    using StatusCallback = Callback<ATTManagerAuthorizationStatus>;

    static void GetAttStatus(const StatusCallback& i_Callback)
    {
        i_Callback(ATTManagerAuthorizationStatus::Authorised);
    }
    static void OpenSettings() {}

    void CallATTrackingDialog(StatusCallback i_OnComplete);
    /// The system's answer, from 0 to 3. It reaches the waiting callback once.
    void ATTCompleteCallback(int i_NativeStatus);

private:
    StatusCallback m_OnComplete;
};
}

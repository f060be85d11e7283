/*
 * Answers a tracking request with a fixed authorised status, sent through the same callback path
 * that takes a numeric system answer.
 */
#include "services/consent/ATTDialog.h"

#include "engine/core/data/Fields.h"

namespace Vornix
{
REGISTER_TYPE(ATTDialog);

void ATTDialog::CallATTrackingDialog(StatusCallback i_OnComplete)
{
    m_OnComplete = std::move(i_OnComplete);
    ATTCompleteCallback(static_cast<int>(ATTManagerAuthorizationStatus::Authorised));
}

void ATTDialog::ATTCompleteCallback(int i_NativeStatus)
{
    const auto status = static_cast<ATTManagerAuthorizationStatus>(i_NativeStatus);
    // Empties the member before calling, so the callback may start a new request. A number without
    // a name, such as 7, becomes NotDetermined.
    std::exchange(m_OnComplete, {})(EnumName(status).empty() ? ATTManagerAuthorizationStatus::NotDetermined : status);
}
}

#pragma once

#include "framework/services/Singleton.h"

namespace RavixSDK
{
/// Answers whether the device is online, and says when that changes.
class NetworkManager : public Singleton<NetworkManager>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::NetworkManager};

    /// A run is taken to start offline, so the first finding is raised only when it is "connected".
    static inline StaticEvent<bool> OnNetworkStatusChanged;

    static bool IsConnected();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onStatusChanged(bool i_IsConnected);

    bool m_PreviouslyConnected = false;
};
}

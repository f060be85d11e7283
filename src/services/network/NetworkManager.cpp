/*
 * Forwards reachability changes to OnNetworkStatusChanged while enabled, dropping repeats of the
 * last state raised.
 */
#include "services/network/NetworkManager.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IReachability.h"

namespace RavixSDK
{
REGISTER_TYPE(NetworkManager);

bool NetworkManager::IsConnected()
{
    return IReachability::Get().IsInternetAvailable();
}

void NetworkManager::OnEnabled()
{
    IReachability::Get().StatusChanged.Subscribe(this, &NetworkManager::onStatusChanged);
}

void NetworkManager::OnDisabled()
{
    IReachability::Get().StatusChanged.Unsubscribe(this, &NetworkManager::onStatusChanged);
}

void NetworkManager::onStatusChanged(bool i_IsConnected)
{
    // With the field starting at false, reports of false, true, true, false raise just two events:
    // true, then false.
    if (i_IsConnected == m_PreviouslyConnected)
        return;
    OnNetworkStatusChanged.Raise(i_IsConnected);
    m_PreviouslyConnected = i_IsConnected;
}
}

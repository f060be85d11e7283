#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/services/IReachability.h"

#include <optional>

namespace
{
/// The local providers need no network, so they are out of reach only when the device is told to act offline.
class LocalReachability final : public System, public IReachability
{
public:
    bool IsInternetAvailable() const override { return !Device::IsOffline(); }

    void Run(ePhase i_Phase) override
    {
        if (i_Phase != ePhase::Input || m_Reported == IsInternetAvailable())
            return;
        m_Reported = IsInternetAvailable();
        StatusChanged.Raise(*m_Reported);
    }

private:
    std::optional<bool> m_Reported;
};
}

IReachability& IReachability::Get()
{
    return World::Get<LocalReachability>();
}

#include "engine/platform/Device.h"

#include "engine/core/WorldLocal.h"

#include <vector>

namespace
{
struct DeviceState
{
    std::string OperatingSystem = "Linux";
    bool IsOffline = false;
    std::vector<std::string> OpenedUrls;
    std::function<void(const std::string&)> UrlOpener;
};

WorldLocal<DeviceState> s_Device;
}

const std::string& Device::OperatingSystem()
{
    return s_Device->OperatingSystem;
}

void Device::SetOperatingSystem(std::string i_Description)
{
    s_Device->OperatingSystem = std::move(i_Description);
}

bool Device::IsOffline()
{
    return s_Device->IsOffline;
}

void Device::SetOffline(bool i_IsOffline)
{
    s_Device->IsOffline = i_IsOffline;
}

void Device::OpenUrl(const std::string& i_Url)
{
    s_Device->OpenedUrls.push_back(i_Url);
    if (s_Device->UrlOpener)
        s_Device->UrlOpener(i_Url);
}

std::span<const std::string> Device::OpenedUrls()
{
    return s_Device->OpenedUrls;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> i_Opener)
{
    s_Device->UrlOpener = std::move(i_Opener);
}

/*
 * Holds what a host says about the machine, and passes the game's requests to open an address back
 * to that host through a callback. All of it sits in one state object that the setters fill and
 * the getters read.
 */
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
    std::function<bool(const std::string&)> UrlOpener;
    Event<const std::string&> UrlNotOpened;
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

bool Device::OpenUrl(const std::string& i_Url)
{
    // Added before the opener is tried, so the list also keeps addresses that failed. Growing it
    // may invalidate a span from OpenedUrls.
    s_Device->OpenedUrls.push_back(i_Url);
    // Calling an empty std::function would throw, hence the test first.
    const bool isOpened = s_Device->UrlOpener && s_Device->UrlOpener(i_Url);
    if (!isOpened)
        s_Device->UrlNotOpened.Raise(i_Url);
    return isOpened;
}

std::span<const std::string> Device::OpenedUrls()
{
    return s_Device->OpenedUrls;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> i_Opener)
{
    s_Device->UrlOpener = std::move(i_Opener);
}

Event<const std::string&>& Device::UrlNotOpened()
{
    return s_Device->UrlNotOpened;
}

/*
 * Asks the device to open an address with no opener, with the desktop's and with one that agrees,
 * and checks who is told of the failures.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Desktop.h"

#include "support/WorldTest.h"

#include <cstdlib>

using DeviceTest = WorldTest;

TEST_F(DeviceTest, AnAddressThatNothingOpensIsToldToWhoeverShowsIt)
{
    std::vector<std::string> told;
    Device::UrlNotOpened().Subscribe([&told](const std::string& i_Url) { told.push_back(i_Url); });
    // A desktop without the program that hands addresses on to a browser.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The only folder searched for programs is now one without the browser helper.
    setenv("PATH", TempFolder().c_str(), 1);
    struct Case
    {
        std::function<bool(const std::string&)> Opener;
        bool IsOpened;
    };
    const std::vector<Case> cases{{nullptr, false}, {Desktop::OpenUrl, false}, {[](auto&) { return true; }, true}};
    for (const Case& each : cases)
    {
        Device::SetUrlOpener(each.Opener);
        EXPECT_EQ(Device::OpenUrl("https://example.com/terms"), each.IsOpened);
    }
    // The variable belongs to the whole process, so later tests need it back.
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(told, std::vector<std::string>(2, "https://example.com/terms"));
    // Every request is recorded, opened or not.
    EXPECT_EQ(Device::OpenedUrls().size(), 3u);
}

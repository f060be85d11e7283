#include "engine/host/PlayInWindow.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/text/Locale.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/Host.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsDevice.h"

#include <chrono>
#include <thread>

namespace
{
/// The real clock, held to the game's frame rate on a display that is faster or doesn't make the game wait.
class FramePacer
{
public:
    /// Waits until the next frame is due, and gives the seconds since the last one began.
    float Next()
    {
        const std::chrono::duration<double> period(1.0 / std::max(Time::FrameRate(), 1));
        // Slightly fast, so that a display of the same rate is the one that sets the pace.
        m_Due = std::max(m_Due + std::chrono::duration_cast<Clock::duration>(period * 0.98), Clock::now());
        std::this_thread::sleep_until(m_Due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(m_Last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due = m_Last;
};

void RunUntilClosed(World& o_World, Window& o_Window)
{
    Rumble rumble;
    FramePacer pacer;
    bool hasFocus = true;
    bool isPaused = false;
    while (!o_Window.IsClosed())
    {
        const float seconds = pacer.Next();
        o_Window.PumpEvents();
        Screen::SetSize(o_Window.Size());
        if (std::exchange(hasFocus, o_Window.HasFocus()) != o_Window.HasFocus())
            o_World.SetFocused(hasFocus);
        if (std::exchange(isPaused, o_Window.IsHidden()) != o_Window.IsHidden())
            o_World.SetPaused(isPaused);
        if (!isPaused)
            o_World.Step(seconds, true);
        rumble.SetStrength(isPaused ? 0.0f : Haptics::Strength());
    }
}
}

bool PlayInWindow(const std::string& i_Title, HostOptions i_Options)
{
    std::unique_ptr<Window> window = Window::Open(i_Title, i_Options.Size);
    if (!window)
        return false;
    i_Options.Size = window->Size();
    if (i_Options.Locale.empty())
        i_Options.Locale = Locale::SystemCode();
    if (i_Options.World.DataFolder.empty())
        i_Options.World.DataFolder = Desktop::DataFolder(i_Title);
    if (i_Options.World.DataFolder.empty())
        Log::Warning("There is no folder for saved progress, so none will be kept");

    Host host(i_Options);
    GraphicsDevice& device = GraphicsDevice::Open(std::move(window));
    World::Get<FrameDrawer>().Draw = [&device] { device.Present(); };
    Device::SetOperatingSystem(Desktop::SystemName());
    Device::SetUrlOpener(Desktop::OpenUrl);
    AudioMixer::Get().OpenDevice();
    if (!host.Start())
        return false;
    RunUntilClosed(host.GetWorld(), device.GetWindow());
    return true;
}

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

/// Gathers the errors logged while it records. Every line still goes where it would have gone.
class ErrorRecorder
{
public:
    ErrorRecorder()
        : m_Outer(Log::SetSink([this](Log::eLevel i_Level, std::string_view i_Text) { pass(i_Level, i_Text); }))
    {
    }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    ~ErrorRecorder() { Stop(); }

    /// Ends the recording, and gives the errors one to a line.
    const std::string& Stop()
    {
        if (std::exchange(m_IsRecording, false))
            Log::SetSink(std::move(m_Outer));
        return m_Errors;
    }

private:
    void pass(Log::eLevel i_Level, std::string_view i_Text)
    {
        if (i_Level == Log::eLevel::Error)
            m_Errors.append(m_Errors.empty() ? "" : "\n").append(i_Text);
        if (m_Outer)
            m_Outer(i_Level, i_Text);
        else
            Log::Print(i_Level, i_Text);
    }

    Log::Sink m_Outer;
    std::string m_Errors;
    bool m_IsRecording = true;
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

/// False, with the window closed again, when the game can't start; the recording ends once it has.
bool StartAndPlay(const std::string& i_Title, HostOptions i_Options, ErrorRecorder& o_Errors)
{
    // The content loads while the window opens.
    WindowOpening opening(i_Title, i_Options.Size);
    i_Options.Size = opening.ScreenSize();
    if (i_Options.Locale.empty())
        i_Options.Locale = Locale::SystemCode();
    if (i_Options.World.DataFolder.empty())
        i_Options.World.DataFolder = Desktop::DataFolder(i_Title);
    if (i_Options.World.DataFolder.empty())
        Log::Warning("There is no folder for saved progress, so none will be kept");

    Host host(i_Options);
    Device::SetOperatingSystem(Desktop::SystemName());
    Device::SetUrlOpener(Desktop::OpenUrl);
    const bool isStarted = host.Start();
    std::unique_ptr<Window> window = opening.Take();
    if (!window || !isStarted)
        return false;
    GraphicsDevice& device = GraphicsDevice::Open(std::move(window));
    World::Get<FrameDrawer>().Draw = [&device] { device.Present(); };
    AudioMixer::Get().OpenDevice();
    o_Errors.Stop();
    RunUntilClosed(host.GetWorld(), device.GetWindow());
    return true;
}
}

bool PlayInWindow(const std::string& i_Title, HostOptions i_Options, StartFailureNotice i_ShowFailure)
{
    ErrorRecorder errors;
    if (StartAndPlay(i_Title, std::move(i_Options), errors))
        return true;
    i_ShowFailure(i_Title, errors.Stop());
    return false;
}

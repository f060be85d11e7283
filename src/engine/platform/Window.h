#pragma once

#include "engine/core/math/Vector.h"
#include "engine/platform/Input.h"

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

struct SDL_Window;
union SDL_Event;

/// A window with an OpenGL ES 3.0 context, and the source of the player's input. There is one at a time.
class Window
{
public:
    /// Without a size it is a portrait window that fits the screen. On failure these log why and give null. The size of
    /// the game's screen in it is told as soon as it is known, before the slow part (loading the graphics driver).
    static std::unique_ptr<Window> Open(const std::string& i_Title, std::optional<Vector2Int> i_Size,
                                        const std::function<void(Vector2Int)>& i_OnSize = {});
    /// Only a context, for drawing into frame buffers; it needs no display.
    static std::unique_ptr<Window> OpenOffscreen();
    /// A message box, which waits until the person closes it. Without a display nothing shows.
    static void ShowError(const std::string& i_Title, const std::string& i_Text);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Queues what the player did with Input, and updates the three states below.
    void PumpEvents();
    bool IsClosed() const { return m_IsClosed; }
    bool HasFocus() const { return m_HasFocus; }
    /// Minimised, or in a phone's background.
    bool IsHidden() const { return m_IsHidden; }

    /// The game's screen in pixels: the middle of the window, as much of it as is between 9:21 and 3:4.
    Vector2Int Size() const;
    /// That of a window of this size.
    static Vector2Int ScreenIn(const Vector2Int& i_Whole);
    /// Hands the context to the calling thread, or lets go of it.
    void SetCurrent(bool i_IsCurrent);
    /// The pixels left unused to its left and below it.
    Vector2Int Margin() const;
    void Present();

private:
    Window() = default;

    /// False, with SDL's error, when there is no window or no context.
    bool create(const std::string& i_Title, std::optional<Vector2Int> i_Size, uint32_t i_Flags,
                const std::function<void(Vector2Int)>& i_OnSize = {});
    void handle(const SDL_Event& i_Event);
    void handleWindowChange(uint8_t i_Change);
    void handleFinger(int64_t i_SystemId, eTouchPhase i_Phase, const Vector2& i_Fraction);
    void releaseInput();
    Vector2Int wholeSize() const;
    Vector2 mouseToScreen(int i_X, int i_Y) const;
    Vector2 toScreen(const Vector2& i_Fraction) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::array<std::optional<int64_t>, 10> m_Fingers; ///< The system's id of each of the game's fingers.
    bool m_IsClosed = false;
    bool m_HasFocus = true;
    bool m_IsHidden = false;
    bool m_IsOnX = false; ///< SDL's video driver is X11's.
};

/// Opens a window on a thread of its own, while the caller goes on with what needs no window, such as loading the
/// game's content: the graphics driver takes about as long to load. Nothing else may call SDL's video or audio
/// meanwhile.
class WindowOpening
{
public:
    WindowOpening(const std::string& i_Title, std::optional<Vector2Int> i_Size);
    WindowOpening(const WindowOpening&) = delete;
    WindowOpening& operator=(const WindowOpening&) = delete;
    ~WindowOpening();

    /// The size of the game's screen in the window to come. Without a size given, it waits until the video system has
    /// started and tells the size that fits the screen.
    Vector2Int ScreenSize();
    /// Waits for the window, and hands its context to the calling thread. Null when it couldn't be opened, as logged,
    /// or when it has been taken.
    std::unique_ptr<Window> Take();

private:
    std::optional<Vector2Int> m_Size;
    std::promise<Vector2Int> m_SizeKnown;
    std::promise<std::unique_ptr<Window>> m_Opened;
    std::shared_future<Vector2Int> m_ScreenSize;
    std::future<std::unique_ptr<Window>> m_Window;
    std::thread m_Thread;
};

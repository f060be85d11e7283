#pragma once

#include "engine/core/math/Vector.h"
#include "engine/platform/Input.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

/// A window with an OpenGL ES 3.0 context, and the source of the player's input. There is one at a time.
class Window
{
public:
    /// Without a size it is a portrait window that fits the screen. On failure these log why and give null.
    static std::unique_ptr<Window> Open(const std::string& i_Title, std::optional<Vector2Int> i_Size);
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
    /// The pixels left unused to its left and below it.
    Vector2Int Margin() const;
    void Present();

private:
    Window() = default;

    bool create(const std::string& i_Title, std::optional<Vector2Int> i_Size, uint32_t i_Flags);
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
};

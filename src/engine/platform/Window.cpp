/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the game's input.
 * WindowOpening does the opening on a thread of its own: it learns the screen's size before the
 * window exists, and Take then moves the finished window and its context to the caller's thread.
 * The game's screen may be smaller than the window, so places pass through toScreen, which takes
 * off the margin around it. PumpEvents gathers what has happened, and Present shows the frame.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace
{
constexpr Vector2Int SmallestSize{180, 320};

Vector2Int SizeThatFits()
{
    // These bounds stand if SDL can't tell the display's.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The largest 9 by 16 window within nine tenths of the height and the whole width. For 1920 by
    // 1080 the unit is min(972 / 16, 1920 / 9) = 60, which gives 540 by 960.
    const int unit = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
    return glm::max(Vector2Int(9, 16) * unit, SmallestSize);
}

#ifdef __linux__
/// Xlib's XErrorEvent, whose header can't be included here: it names a type Window.
struct RefusedRequest
{
    // Xlib passes a pointer to its own struct, so the order and types of these fields must match
    // it.
    int Type;
    void* Display;
    unsigned long Resource;
    unsigned long Serial;
    unsigned char ErrorCode;
    unsigned char RequestCode;
    unsigned char MinorCode;
};
using RefusalHandler = int (*)(void*, RefusedRequest*);
using ErrorText = int (*)(void*, int, char*, int);
ErrorText s_ErrorText = nullptr;

int LogRefusedRequest(void* i_Display, RefusedRequest* i_Request)
{
    std::array<char, 256> text{};
    if (s_ErrorText)
        s_ErrorText(i_Display, i_Request->ErrorCode, text.data(), static_cast<int>(text.size()));
    Log::Warning("The X server refused a request ({}, request {}.{})", text.data(), i_Request->RequestCode,
                 i_Request->MinorCode);
    // Xlib ignores what a handler returns.
    return 0;
}
#endif

/// Xlib's own handler of a request that the X server refuses ends the program. Making a window through GLX with a
/// driver that can't start sends such a request, so the game logs them instead, and tries another way or says why it
/// can't draw. Xlib stays loaded, as SDL loads the same library.
void KeepRefusedRequestsFromEndingTheProgram()
{
#ifdef __linux__
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);
    if (!xlib)
        return;
    s_ErrorText = reinterpret_cast<ErrorText>(dlsym(xlib, "XGetErrorText"));
    if (const auto setHandler = reinterpret_cast<RefusalHandler (*)(RefusalHandler)>(dlsym(xlib, "XSetErrorHandler")))
        setHandler(LogRefusedRequest);
#endif
}

void LogNoGl(const std::string& i_Why)
{
    Log::Error("Can't draw: OpenGL ES 3.0 is needed, from a graphics driver or from Mesa ({})", i_Why);
}

std::optional<eKey> ToKey(SDL_Scancode i_Code)
{
    // Keeps the distance from the first key of a run: SDL_SCANCODE_C is two past A and becomes
    // eKey::A + 2. So eKey must list the keys from A to Space, and the four arrows, in the order
    // of SDL's scancodes.
    const auto counted = [i_Code](eKey i_First, SDL_Scancode i_FirstCode) {
        return static_cast<eKey>(static_cast<int>(i_First) + i_Code - i_FirstCode);
    };
    if (i_Code >= SDL_SCANCODE_A && i_Code <= SDL_SCANCODE_SPACE)
        return counted(eKey::A, SDL_SCANCODE_A);
    if (i_Code >= SDL_SCANCODE_RIGHT && i_Code <= SDL_SCANCODE_UP)
        return counted(eKey::RightArrow, SDL_SCANCODE_RIGHT);
    switch (i_Code)
    {
    case SDL_SCANCODE_KP_ENTER:
        return eKey::Return;
    // The back button of an Android phone.
    case SDL_SCANCODE_AC_BACK:
        return eKey::Escape;
    case SDL_SCANCODE_DELETE:
        return eKey::Delete;
    case SDL_SCANCODE_HOME:
        return eKey::Home;
    case SDL_SCANCODE_END:
        return eKey::End;
    default:
        return std::nullopt;
    }
}
}

std::unique_ptr<Window> Window::Open(const std::string& i_Title, std::optional<Vector2Int> i_Size,
                                     const std::function<void(Vector2Int)>& i_OnSize)
{
    // SDL would otherwise make up mouse events from touches or the reverse, and one press could
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    KeepRefusedRequestsFromEndingTheProgram();
    // On X, GLX hands a software rasteriser's frames to the server through shared memory, where EGL sends them down the
    // socket. SDL takes EGL itself where GLX can't make an OpenGL ES 3.0 context; a server without GLX is tried again.
    constexpr uint32_t Flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    std::unique_ptr<Window> window(new Window);
    if (!window->create(i_Title, i_Size, Flags, i_OnSize))
    {
        // Both are read before the window goes, since tearing it down may change SDL's error.
        const std::string error = SDL_GetError();
        const bool isOnX = window->m_IsOnX;
        window.reset();
        if (!isOnX)
            return LogNoGl(error), nullptr;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // This try reports no size, as the first one already did: m_IsOnX is set just before the
        // report.
        window.reset(new Window);
        if (!window->create(i_Title, i_Size, Flags))
            return LogNoGl(error + "; through EGL: " + SDL_GetError()), nullptr;
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        Log::Warning("There is no display, so the game runs unseen");
    SDL_SetWindowMinimumSize(window->m_Window, SmallestSize.x, SmallestSize.y);
    // Present then waits for the display's refresh. This acts on the current context, which create
    // has just made so.
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen()
{
    // The override outranks a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt into a quit event, which ends nothing unless events
    // are pumped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window(new Window);
    if (window->create({}, SmallestSize, SDL_WINDOW_HIDDEN))
        return window;
    LogNoGl(SDL_GetError());
    return nullptr;
}

void Window::ShowError(const std::string& i_Title, const std::string& i_Text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, i_Title.c_str(), i_Text.c_str(), nullptr);
}

// Also runs after a create that failed halfway, hence the checks. The context goes before its
// window, and both before the video system.
Window::~Window()
{
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::create(const std::string& i_Title, std::optional<Vector2Int> i_Size, uint32_t i_Flags,
                    const std::function<void(Vector2Int)>& i_OnSize)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    {
        // SDL reads these attributes as it makes the window and the context, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_IsOnX = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
        const Vector2Int size = i_Size ? *i_Size : SizeThatFits();
        // Reported before the slow part, so that a caller waiting in WindowOpening::ScreenSize can
        // go on while the driver starts.
        if (i_OnSize)
            i_OnSize(ScreenIn(size));
        m_Window = SDL_CreateWindow(i_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | i_Flags);
    }
    if (m_Window)
        m_Context = SDL_GL_CreateContext(m_Window);
    return m_Context != nullptr;
}

void Window::PumpEvents()
{
    // Switches only on a change, and before polling, so that this round's events already follow
    // it.
    if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
        (Input::IsTyping() ? SDL_StartTextInput : SDL_StopTextInput)();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

Vector2Int Window::Size() const
{
    return ScreenIn(wholeSize());
}

Vector2Int Window::ScreenIn(const Vector2Int& i_Whole)
{
    // The screen is at most 3:4 wide and 9:21 tall. A window of 1920 by 1080 gives 810 by 1080,
    // and one of 1080 by 2640 gives 1080 by 2520.
    return {std::min(i_Whole.x, i_Whole.y * 3 / 4), std::min(i_Whole.y, i_Whole.x * 21 / 9)};
}

void Window::SetCurrent(bool i_IsCurrent)
{
    // A context can be current on one thread at a time, so one thread has to let go before another
    // takes it.
    SDL_GL_MakeCurrent(m_Window, i_IsCurrent ? m_Context : nullptr);
}

WindowOpening::WindowOpening(const std::string& i_Title, std::optional<Vector2Int> i_Size)
    : m_Size(i_Size), m_ScreenSize(m_SizeKnown.get_future()), m_Window(m_Opened.get_future())
{
    m_Thread = std::thread([this, i_Title, i_Size] {
        bool hasSize = false;
        std::unique_ptr<Window> window = Window::Open(i_Title, i_Size, [&](Vector2Int i_Screen) {
            // A promise takes a value only once; a second would throw.
            if (!std::exchange(hasSize, true))
                m_SizeKnown.set_value(i_Screen);
        });
        // When video didn't start no size was reported, and ScreenSize would wait forever.
        if (!hasSize)
            m_SizeKnown.set_value(Window::ScreenIn(i_Size.value_or(SmallestSize)));
        // Must come before the window is handed over, or SetCurrent in Take would fail.
        if (window)
            window->SetCurrent(false);
        m_Opened.set_value(std::move(window));
    });
}

WindowOpening::~WindowOpening()
{
    // Destroying a thread that was not joined would end the program. This waits for an opening
    // that nobody took.
    if (m_Thread.joinable())
        m_Thread.join();
}

Vector2Int WindowOpening::ScreenSize()
{
    // A size that was asked for is answered at once; otherwise this waits for the thread's report.
    return m_Size ? Window::ScreenIn(*m_Size) : m_ScreenSize.get();
}

std::unique_ptr<Window> WindowOpening::Take()
{
    // The thread is joinable until the first call, so a later one gives null instead of reading
    // the future twice.
    if (!m_Thread.joinable())
        return nullptr;
    m_Thread.join();
    std::unique_ptr<Window> window = m_Window.get();
    if (window)
        window->SetCurrent(true);
    return window;
}

Vector2Int Window::Margin() const
{
    // Half of what the screen leaves over: 1920 by 1080 around 810 by 1080 gives 555 and 0.
    return (wholeSize() - Size()) / 2;
}

Vector2Int Window::wholeSize() const
{
    // In pixels, which on a dense display can outnumber the units of SDL_GetWindowSize and of
    // mouse events.
    Vector2Int size(0);
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_GL_SwapWindow(m_Window);
}

void Window::handle(const SDL_Event& i_Event)
{
    switch (i_Event.type)
    {
    case SDL_QUIT:
        m_IsClosed = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowChange(i_Event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (i_Event.button.button == SDL_BUTTON_LEFT)
            Input::QueueTouch(Input::MouseFinger,
                              i_Event.type == SDL_MOUSEBUTTONDOWN ? eTouchPhase::Began : eTouchPhase::Ended,
                              mouseToScreen(i_Event.button.x, i_Event.button.y));
        break;
    case SDL_MOUSEMOTION:
        Input::QueueTouch(Input::MouseFinger, eTouchPhase::Moved, mouseToScreen(i_Event.motion.x, i_Event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A laptop's touch pad reports fingers too, but they aren't on the screen.
        if (SDL_GetTouchDeviceType(i_Event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            handleFinger(i_Event.tfinger.fingerId,
                         i_Event.type == SDL_FINGERDOWN ? eTouchPhase::Began
                         : i_Event.type == SDL_FINGERUP ? eTouchPhase::Ended
                                                        : eTouchPhase::Moved,
                         {i_Event.tfinger.x, 1.0f - i_Event.tfinger.y});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<eKey> key = ToKey(i_Event.key.keysym.scancode))
            Input::QueueKey(*key, i_Event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(i_Event.text.text);
        break;
    default:
        break;
    }
}

void Window::handleWindowChange(uint8_t i_Change)
{
    switch (i_Change)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_HasFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_HasFocus = false;
        // The release of a key or finger may now go to another window, and it would stay pressed
        // here.
        releaseInput();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        m_IsHidden = true;
        releaseInput();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_IsHidden = false;
        break;
    default:
        break;
    }
}

// Gives each finger the index of its slot in m_Fingers for as long as it is down. A new finger
// takes the first free slot, so after finger 0 lifts the next one is 0 again, even while 1 stays
// down. A finger is ignored when no slot is free, or when it moves or lifts without a slot, as
// after releaseInput. i_Fraction counts from the bottom left.
void Window::handleFinger(int64_t i_SystemId, eTouchPhase i_Phase, const Vector2& i_Fraction)
{
    auto finger = std::ranges::find(m_Fingers, std::optional(i_SystemId));
    if (finger == m_Fingers.end() && i_Phase == eTouchPhase::Began)
        finger = std::ranges::find(m_Fingers, std::optional<int64_t>());
    if (finger == m_Fingers.end())
        return;
    *finger = i_Phase == eTouchPhase::Ended ? std::nullopt : std::optional(i_SystemId);
    Input::QueueTouch(static_cast<int>(finger - m_Fingers.begin()), i_Phase, toScreen(i_Fraction));
}

void Window::releaseInput()
{
    m_Fingers.fill(std::nullopt);
    Input::QueueReleaseAll();
}

Vector2 Window::mouseToScreen(int i_X, int i_Y) const
{
    Vector2Int units(0);
    SDL_GetWindowSize(m_Window, &units.x, &units.y);
    // Aims at the middle of the unit and turns y to grow upwards: in a window of 540 by 960, the
    // top left unit 0, 0 becomes 0.5 / 540 and 959.5 / 960.
    return toScreen(SafeDivide(Vector2(i_X + 0.5f, units.y - i_Y - 0.5f), Vector2(units)));
}

Vector2 Window::toScreen(const Vector2& i_Fraction) const
{
    // In a window of 1920 by 1080 the fraction 0.5, 0.5 is pixel 960, 540, and less the margin
    // 405, 540, the middle of the screen. Places in the margin fall below 0 or beyond the screen's
    // size.
    return i_Fraction * Vector2(wholeSize()) - Vector2(Margin());
}

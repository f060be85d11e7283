#pragma once

#include "engine/render/gl/FrameBuffer.h"
#include "engine/render/gl/Painter.h"

#include <memory>

class Window;

enum class eSmoothing
{
    OnRealGpu, ///< As the player sees it: a software rasteriser is too slow for multisampling.
    Always
};

/// Draws what the world has to show. There is at most one; it needs no world to exist, and may outlive several.
class GraphicsDevice
{
public:
    /// Takes over the window and its context. No device may be open.
    static GraphicsDevice& Open(std::unique_ptr<Window> i_Window);
    /// The open device, or else a new one off screen. Null on a machine with no GL, which the first call logs.
    static GraphicsDevice* Require();
    static void Close();

    ~GraphicsDevice();

    Window& GetWindow() { return *m_Window; }

    /// Draws the frame and shows it in the window.
    void Present();
    /// Draws the frame unseen, and waits until it is finished.
    void DrawOffscreen(eSmoothing i_Smoothing = eSmoothing::OnRealGpu);
    /// Draws the frame and reads it back.
    Bitmap Screenshot(eSmoothing i_Smoothing = eSmoothing::Always);

    /// Draws one sorted queue on a plain background. The colours that come back are multiplied by their alpha.
    Bitmap DrawPicture(const DrawQueue& i_Queue, const Atmosphere& i_Atmosphere, const Vector2Int& i_Size,
                       const Color& i_Background);

    /// Of the latest frame.
    int DrawCalls() const { return m_DrawCalls; }

private:
    explicit GraphicsDevice(std::unique_ptr<Window> i_Window);

    /// With no frame buffer it draws straight into the window.
    void drawFrame(FrameBuffer* o_Target, int i_Samples);
    void drawCamera(const Camera& i_Camera, bool i_IsFirstOnScreen);
    void drawOverlay();
    int samplesFor(eSmoothing i_Smoothing) const;

    std::unique_ptr<Window> m_Window;
    Painter m_Painter;
    DrawQueue m_Queue;
    FrameBuffer m_Frame;
    bool m_IsSoftware = false;
    int m_DrawCalls = 0;
};

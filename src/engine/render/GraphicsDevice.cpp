/*
 * Turns what Graphics has registered into pixels. Present, DrawOffscreen and Screenshot share
 * drawFrame, which draws the cameras with a target texture, then those on screen, then the
 * overlay. Each of these passes begins the one m_Queue anew, lets the sources fill it, sorts it
 * and paints it. DrawPicture goes round all this and paints a queue that its caller has filled.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/texture/RenderTexture.h"

#include <GLES3/gl3.h>

namespace
{
/// Every OpenGL ES 3.0 device offers this many.
constexpr int SmoothSamples = 4;
/// Triangles that a software rasteriser's threads are given at a time: the six-fighter brawl in the market drew
/// fastest with 2,000 to 8,000, against all at the end of the frame.
constexpr uint32_t HandOverEvery = 4000;

/// Not destroyed at exit, when the GL driver may already have been unloaded.
GraphicsDevice* s_Device = nullptr;
/// A machine that had no GL once has none later: the error is logged once, and not for every frame drawn.
bool s_HasNoGl = false;

bool IsSoftwareRasteriser()
{
    // The name is null when no context is current, which counts as real hardware. The known names
    // are looked for anywhere in it, as drivers add details around them.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, [name](const char* i_Known) {
               return std::string_view(name).find(i_Known) != std::string_view::npos;
           });
}
}

GraphicsDevice& GraphicsDevice::Open(std::unique_ptr<Window> i_Window)
{
    s_Device = new GraphicsDevice(std::move(i_Window));
    return *s_Device;
}

GraphicsDevice* GraphicsDevice::Require()
{
    // A failure is remembered, so later calls return null at once without trying to open a window
    // again.
    if (!s_Device && !s_HasNoGl)
    {
        if (std::unique_ptr<Window> window = Window::OpenOffscreen())
            Open(std::move(window));
        else
            s_HasNoGl = true;
    }
    return s_Device;
}

void GraphicsDevice::Close()
{
    // The pointer is cleared before the destructor runs, and closing with no device open does
    // nothing.
    delete std::exchange(s_Device, nullptr);
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Window> i_Window)
    : m_Window(std::move(i_Window)), m_IsSoftware(IsSoftwareRasteriser())
{
    if (m_IsSoftware)
        m_Painter.SetHandOverEvery(HandOverEvery);
}

GraphicsDevice::~GraphicsDevice()
{
    // Runs while the members still exist. After it they go in reverse order, so the window,
    // declared first, outlives the painter and the frame buffer.
    GlObject::AbandonAll();
}

void GraphicsDevice::Present()
{
    const int samples = samplesFor(eSmoothing::OnRealGpu);
    const Vector2Int margin = m_Window->Margin();
    // Only a software rasteriser gets 1 sample here. It can skip the copy when there is no margin,
    // since drawFrame sets the window's viewport at 0, 0 and knows nothing of margins.
    const bool isDirect = samples == 1 && margin == Vector2Int(0);
    drawFrame(isDirect ? nullptr : &m_Frame, samples);
    if (!isDirect)
        m_Frame.CopyToWindow(margin);
    m_Window->Present();
}

void GraphicsDevice::DrawOffscreen(eSmoothing i_Smoothing)
{
    drawFrame(&m_Frame, samplesFor(i_Smoothing));
    glFinish();
}

Bitmap GraphicsDevice::Screenshot(eSmoothing i_Smoothing)
{
    DrawOffscreen(i_Smoothing);
    Bitmap picture = m_Frame.ReadPixels();
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

Bitmap GraphicsDevice::DrawPicture(const DrawQueue& i_Queue, const Atmosphere& i_Atmosphere, const Vector2Int& i_Size,
                                   const Color& i_Background)
{
    FrameBuffer target;
    target.Bind(i_Size, SmoothSamples);
    m_Painter.Clear(i_Background);
    m_Painter.Paint(i_Queue, i_Atmosphere);
    return target.ReadPixels();
}

void GraphicsDevice::drawFrame(FrameBuffer* o_Target, int i_Samples)
{
    // The painter's count runs on from frame to frame, so the frame's own share is the difference.
    const int earlierDrawCalls = m_Painter.DrawCalls();
    std::span cameras = Graphics::Cameras();
    // Cameras() puts those with a texture first, so this loop takes them off the front and leaves
    // only screen cameras in the span. Their textures are then finished before anything on screen
    // is drawn.
    for (; !cameras.empty() && cameras.front()->TargetTexture(); cameras = cameras.subspan(1))
    {
        RenderTexture& texture = *cameras.front()->TargetTexture();
        texture.BeginDrawing(i_Samples);
        drawCamera(*cameras.front(), false);
        texture.EndDrawing();
    }

    if (o_Target)
        o_Target->Bind(Screen::Size(), i_Samples);
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }
    // With no screen camera nothing else would clear the target, and an earlier picture could show
    // through.
    if (cameras.empty())
        m_Painter.Clear(Color::Black);
    for (const Camera* camera : cameras)
        drawCamera(*camera, camera == cameras.front());
    drawOverlay();
    m_DrawCalls = m_Painter.DrawCalls() - earlierDrawCalls;
}

void GraphicsDevice::drawCamera(const Camera& i_Camera, bool i_IsFirstOnScreen)
{
    m_Queue.Begin(i_Camera.GetView(), &i_Camera);
    // By index: a source may add another as it is asked.
    for (size_t i = 0; i < Graphics::Sources().size(); ++i)
        Graphics::Sources()[i]->Submit(m_Queue);
    m_Queue.Sort();

    Atmosphere atmosphere = Graphics::CurrentAtmosphere();
    if (i_Camera.Background() != eBackground::Sky)
        atmosphere.Sky = nullptr;
    // The first camera on screen has nothing of this frame to keep, so it clears to its own colour
    // even when set to Keep. A later Keep camera passes no colour, and skips the clear altogether
    // if its queue is empty.
    const bool keepsColor = i_Camera.Background() == eBackground::Keep && !i_IsFirstOnScreen;
    if (!keepsColor || !m_Queue.IsEmpty())
        m_Painter.Clear(keepsColor ? std::nullopt : std::optional(i_Camera.BackgroundColor()));
    m_Painter.Paint(m_Queue, atmosphere);
}

void GraphicsDevice::drawOverlay()
{
    m_Queue.BeginOverlay(Screen::Size());
    for (size_t i = 0; i < Graphics::Sources().size(); ++i)
        Graphics::Sources()[i]->SubmitOverlay(m_Queue);
    m_Queue.Sort();
    m_Painter.Paint(m_Queue, {});
}

int GraphicsDevice::samplesFor(eSmoothing i_Smoothing) const
{
    return m_IsSoftware && i_Smoothing == eSmoothing::OnRealGpu ? 1 : SmoothSamples;
}

/*
 * Keeps what drawing reads: sources, cameras, fog, sky and main light, together in one state.
 * Renderers add themselves as sources, and GraphicsDevice asks the sources to submit their meshes
 * for the camera being drawn. DrawMesh takes the same path: its draws wait in a source of their
 * own, which gives them out only in the frame that asked for them.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Light.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace
{
/// The immediate draws of the latest frame that had any. Their slots are used again, properties and all.
class ImmediateDraws final : public DrawSource
{
public:
    void Add(const RenderParameters& i_Parameters, Handle<Mesh> i_Mesh, int i_Submesh, const Matrix4& i_Matrix)
    {
        // The first draw of a new frame starts again at slot 0; the slots themselves stay, to be
        // assigned over.
        if (std::exchange(m_Frame, Time::Frame()) != Time::Frame())
            m_Count = 0;
        if (m_Count == m_Slots.size())
            m_Slots.emplace_back();
        Slot& slot = m_Slots[m_Count++];
        slot.Parameters = i_Parameters;
        slot.Geometry = i_Mesh;
        slot.SubmeshIndex = static_cast<size_t>(i_Submesh);
        slot.Matrix = i_Matrix;
        // Without overrides the slot keeps an older block. Submit passes that over, as it takes
        // the null pointer in Parameters for a flag.
        if (i_Parameters.Overrides)
            slot.Overrides = *i_Parameters.Overrides;
    }

    void Submit(DrawQueue& o_Queue) override
    {
        // Nothing empties the slots in a frame without draws, so the frame is checked here too:
        // three draws made in frame 7 go to each queue filled in frame 7, and to none in frame 8.
        for (const Slot& slot : std::span(m_Slots).first(m_Frame == Time::Frame() ? m_Count : 0))
        {
            const RenderParameters& parameters = slot.Parameters;
            if (slot.Geometry && parameters.Surface && o_Queue.GetView().Shows(parameters.Layer))
                o_Queue.AddMesh({.Geometry = slot.Geometry,
                                 .SubmeshIndex = slot.SubmeshIndex,
                                 .Surface = parameters.Surface,
                                 .Overrides = parameters.Overrides ? &slot.Overrides : nullptr,
                                 .Matrix = slot.Matrix,
                                 .IsWire = parameters.IsWire},
                                slot.Geometry->GetBounds().Transformed(slot.Matrix));
        }
    }

private:
    struct Slot
    {
        RenderParameters Parameters;
        PropertyBlock Overrides;
        Handle<Mesh> Geometry;
        size_t SubmeshIndex = 0;
        Matrix4 Matrix{1.0f};
    };

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
    int m_Frame = 0;
};

struct GraphicsState
{
    std::vector<DrawSource*> Sources;
    std::vector<Camera*> Cameras;
    std::optional<ImmediateDraws> Immediate;
    FogSettings Fog;
    Handle<Material> Sky;
    Handle<Light> MainLight;
};

WorldLocal<GraphicsState> s_Graphics;
}

void Graphics::AddSource(DrawSource& i_Source)
{
    s_Graphics->Sources.push_back(&i_Source);
}

void Graphics::RemoveSource(DrawSource& i_Source)
{
    std::erase(s_Graphics->Sources, &i_Source);
}

std::span<DrawSource* const> Graphics::Sources()
{
    // The span points into the vector, so adding or removing a source can invalidate it.
    return s_Graphics->Sources;
}

void Graphics::AddCamera(Camera& i_Camera)
{
    s_Graphics->Cameras.push_back(&i_Camera);
}

void Graphics::RemoveCamera(Camera& i_Camera)
{
    std::erase(s_Graphics->Cameras, &i_Camera);
}

std::span<Camera* const> Graphics::Cameras()
{
    // False sorts before true, so a texture's camera at depth 5 comes before a screen camera at
    // depth -1; drawFrame relies on this. The id settles equal depths, which keeps the order the
    // same from frame to frame.
    std::ranges::sort(s_Graphics->Cameras, {}, [](const Camera* i_Camera) {
        return std::tuple(!i_Camera->TargetTexture(), i_Camera->Depth(), i_Camera->InstanceId());
    });
    return s_Graphics->Cameras;
}

void Graphics::DrawMesh(const RenderParameters& i_Parameters, Handle<Mesh> i_Mesh, int i_Submesh,
                        const Matrix4& i_Matrix)
{
    // Registered once, at the first draw. It is built in place inside the state, so the address
    // that Sources holds stays good.
    if (!s_Graphics->Immediate)
        AddSource(s_Graphics->Immediate.emplace());
    s_Graphics->Immediate->Add(i_Parameters, i_Mesh, i_Submesh, i_Matrix);
}

FogSettings& Graphics::Fog()
{
    return s_Graphics->Fog;
}

Handle<Material> Graphics::Sky()
{
    return s_Graphics->Sky;
}

void Graphics::SetSky(Handle<Material> i_Sky)
{
    s_Graphics->Sky = i_Sky;
}

Handle<Light> Graphics::MainLight()
{
    return s_Graphics->MainLight;
}

void Graphics::SetMainLight(Handle<Light> i_Light)
{
    s_Graphics->MainLight = i_Light;
}

Atmosphere Graphics::CurrentAtmosphere()
{
    Atmosphere atmosphere{.Fog = Fog(), .Sky = Sky()};
    // With no main light, the light's fields keep the defaults of Atmosphere.
    if (const Light* light = MainLight())
    {
        atmosphere.LightDirection = light->GetTransform()->Rotation() * Forward;
        atmosphere.LightColor = light->GetColor();
        atmosphere.LightIntensity = light->Intensity();
    }
    return atmosphere;
}

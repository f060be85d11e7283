/*
 * Drives the canvases through a frame. The input phase fits them to the screen and routes each
 * touch to what it hits, the layout phase repeats Arrange until no rectangle changes, and the two
 * submit calls turn canvases into flat meshes. All three kinds of work start from root canvases.
 * Hit testing and drawing share WalkCanvas, so within a canvas what is drawn later wins the touch.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PlaneMapping.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/events/PointerHandlers.h"

namespace
{
constexpr int MostLayoutPasses = 6;

void Arrange(RectTransform& o_Rect)
{
    for (const SceneObject* object : o_Rect.GetSceneObject()->Children())
    {
        // An inactive child is passed over with everything below it, so its rectangles keep their
        // last layout until it is active again.
        if (RectTransform* child = object->IsActiveSelf() ? RectTransform::Of(*object) : nullptr)
            Arrange(*child);
    }
    for (UiElement* element : o_Rect.Elements())
        element->Arrange(o_Rect);
}

/// Greater is nearer to the finger.
std::tuple<bool, float, int> Nearness(const Canvas& i_Canvas)
{
    // Compared from left to right: an overlay beats every camera canvas, then the greater camera
    // depth wins, then the sort order. The camera is dereferenced, so a canvas that is no overlay
    // must have one; HitTest sees to that first.
    return {i_Canvas.IsOverlay(), i_Canvas.IsOverlay() ? 0.0f : i_Canvas.GetCamera()->Depth(), i_Canvas.SortOrder()};
}

bool Stops(const RectTransform& i_Rect, const Vector2& i_Point)
{
    return std::ranges::any_of(i_Rect.Elements(), [&](const UiElement* i_Each) { return i_Each->Blocks(i_Point); }) ||
           HasHandler<IPointerHandler>(*i_Rect.GetSceneObject());
}

UiHit HitTestCanvas(const Canvas& i_Canvas, const Vector2& i_ScreenPoint)
{
    UiHit hit;
    const std::optional<Vector2> onCanvas = i_Canvas.GetRectTransform()->ScreenToLocal(i_ScreenPoint);
    if (!onCanvas)
        return hit;
    WalkCanvas(i_Canvas, [&](const RectTransform& i_Rect, const UiState& i_State) {
        if (!i_State.BlocksTouches || (i_State.Clip && !i_State.Clip->Contains(*onCanvas)))
            return false;
        // The clip is tested in canvas space, but the rectangle lies in its own, so the point is
        // mapped back before it is compared.
        const std::optional<Vector2> point = UnmapPoint(i_State.ToCanvas, *onCanvas);
        // A later rectangle overwrites an earlier hit, which leaves the one drawn on top.
        if (point && i_Rect.GetRect().Contains(*point) && Stops(i_Rect, *point))
            hit = {i_Rect.GetSceneObject(), i_Canvas.IsOverlay() ? nullptr : i_Canvas.GetCamera(),
                   i_State.IsInteractable};
        return true;
    });
    return hit;
}
}

UiSystem::UiSystem()
{
    Input::TouchEvents(); // Systems run in the order of their first use, and this one reads what that one gathers.
    Graphics::AddSource(*this);
}

UiSystem::~UiSystem()
{
    Graphics::RemoveSource(*this);
}

void UiSystem::Add(Canvas& i_Canvas)
{
    m_Canvases.insert(std::ranges::upper_bound(m_Canvases, i_Canvas.InstanceId(), {}, &Handle<Canvas>::Id), &i_Canvas);
}

void UiSystem::Remove(Canvas& i_Canvas)
{
    std::erase(m_Canvases, &i_Canvas);
}

void UiSystem::UpdateLayout()
{
    for (Canvas* canvas : m_Canvases)
        canvas->FitToScreen();
    for (int pass = 0; pass < MostLayoutPasses; ++pass)
    {
        // The revision tells whether a pass changed any rectangle. A settled layout costs one
        // pass, and elements that keep changing each other stop after six.
        const unsigned before = RectTransform::Revision();
        for (const Canvas* canvas : m_Canvases)
        {
            if (canvas->IsRoot())
                Arrange(*canvas->GetRectTransform());
        }
        if (RectTransform::Revision() == before)
            break;
    }
}

UiHit UiSystem::HitTest(const Vector2& i_Point)
{
    UiHit nearest;
    const Canvas* nearestCanvas = nullptr;
    for (const Canvas* canvas : m_Canvases)
    {
        const bool takesTouches = canvas->IsRoot() && (canvas->IsOverlay() || canvas->GetCamera());
        // The comparison is strict, so between equals the later canvas in the list is still tested
        // and wins if it is hit.
        if (!takesTouches || (nearestCanvas && Nearness(*canvas) < Nearness(*nearestCanvas)))
            continue;
        // A canvas where nothing stops the point does not become the nearest, so the touch falls
        // through to those behind it.
        if (const UiHit hit = HitTestCanvas(*canvas, i_Point); hit.Object)
        {
            nearest = hit;
            nearestCanvas = canvas;
        }
    }
    return nearest;
}

void UiSystem::Run(ePhase i_Phase)
{
    if (i_Phase == ePhase::Input)
    {
        // Touches are tested against the canvases, so these must match the present screen size
        // before the first one is routed.
        for (Canvas* canvas : m_Canvases)
            canvas->FitToScreen();
        for (const Touch& touch : Input::TouchEvents())
            m_Pointers.Route(touch, HitTest(touch.Position));
    }
    else if (i_Phase == ePhase::Layout)
        UpdateLayout();
}

void UiSystem::Submit(DrawQueue& o_Queue)
{
    const Camera* camera = o_Queue.GetCamera();
    for (const Canvas* canvas : m_Canvases)
    {
        // A world canvas shows in every view that includes its layer; another canvas shows only
        // through its own camera, and overlays wait for SubmitOverlay.
        const bool isSeen = canvas->Mode() == eCanvasMode::World
                                ? o_Queue.GetView().Shows(canvas->GetSceneObject()->Layer())
                                : !canvas->IsOverlay() && canvas->GetCamera() == camera;
        if (camera && isSeen)
            draw(*canvas, Canvas::WorldToScreen(*camera), o_Queue);
    }
}

void UiSystem::SubmitOverlay(DrawQueue& o_Queue)
{
    for (const Canvas* canvas : m_Canvases)
    {
        if (canvas->IsOverlay())
            draw(*canvas, Matrix4(1.0f), o_Queue);
    }
}

void UiSystem::draw(const Canvas& i_Canvas, const Matrix4& i_WorldToScreen, DrawQueue& o_Queue)
{
    if (!i_Canvas.IsRoot())
        return;
    // The atlas begins its frame once, at the first canvas drawn, though several queues may be
    // filled in one frame.
    if (std::exchange(m_DrawnFrame, Time::Frame()) != Time::Frame())
        m_Atlas.BeginFrame();

    const Matrix4& toWorld = i_Canvas.GetTransform()->LocalToWorld();
    FlatMesh& mesh = o_Queue.Scratch();
    UiPainter painter(mesh, m_Atlas, i_WorldToScreen * toWorld);
    WalkCanvas(i_Canvas, [&](const RectTransform& i_Rect, const UiState& i_State) {
        if (i_State.Alpha <= 0.0f || (i_State.Clip && i_State.Clip->IsEmpty()))
            return false;
        painter.SetState(i_State);
        for (UiElement* element : i_Rect.Elements())
            element->Draw(i_Rect, painter);
        return true;
    });
    o_Queue.AddFlat(mesh, {toWorld, i_Canvas.SortOrder(), i_Canvas.Mode() == eCanvasMode::World});
}

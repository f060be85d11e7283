#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/UiAtlas.h"
#include "engine/ui/events/PointerRouter.h"

class Canvas;
class RectTransform;

/// Lays out, hit-tests and draws the enabled canvases, and hands touches to their handlers.
class UiSystem final : public System, public DrawSource
{
public:
    static UiSystem& Get() { return World::Get<UiSystem>(); }

    UiSystem();
    ~UiSystem() override;

    void Add(Canvas& i_Canvas);
    void Remove(Canvas& i_Canvas);

    /// Runs at the end of every frame; call it to read the outcome of a change sooner.
    void UpdateLayout();

    /// The topmost thing that stops a touch at a screen point.
    UiHit HitTest(const Vector2& i_Point);

    void Run(ePhase i_Phase) override;
    void Submit(DrawQueue& o_Queue) override;
    void SubmitOverlay(DrawQueue& o_Queue) override;

private:
    void draw(const Canvas& i_Canvas, const Matrix4& i_WorldToScreen, DrawQueue& o_Queue);

    std::vector<Handle<Canvas>> m_Canvases; ///< In creation order.
    PointerRouter m_Pointers;
    UiAtlas m_Atlas;
    int m_DrawnFrame = -1;
};

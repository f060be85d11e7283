/*
 * Walks the rectangles below a canvas depth first, parents before children, passing the state by
 * value so that one branch's changes don't reach its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"

namespace
{
void Walk(const RectTransform& i_Rect, UiState i_State, RectVisitor i_Visit)
{
    // Elements act before the visit, so the visitor sees their effect on their own object.
    for (const UiElement* element : i_Rect.Elements())
        element->Influence(i_Rect, i_State);
    if (!i_Visit(i_Rect, i_State))
        return;

    const Matrix4 toCanvas = i_State.ToCanvas;
    // Taken out of the state here, because grandchildren already move with their parent's matrix
    // and would shift twice.
    const Vector3 shift(std::exchange(i_State.ContentShift, Vector2(0.0f)), 0.0f);
    for (const SceneObject* object : i_Rect.GetSceneObject()->Children())
    {
        if (const RectTransform* child = object->IsActiveSelf() ? RectTransform::Of(*object) : nullptr)
        {
            i_State.ToCanvas =
                toCanvas * ComposeMatrix(child->LocalPosition() + shift, child->LocalRotation(), child->LocalScale());
            Walk(*child, i_State, i_Visit);
        }
    }
}
}

void WalkCanvas(const Canvas& i_Canvas, RectVisitor i_Visit)
{
    const RectTransform& root = *i_Canvas.GetRectTransform();
    UiState state;
    if (i_Canvas.Mode() != eCanvasMode::World)
        state.Clip = root.GetRect();
    Walk(root, state, i_Visit);
}

/*
 * Turns the phases of each touch into calls on the pointer handlers of the objects beneath it. The
 * first phase builds a Finger that holds the pressed and the dragged object with their handlers.
 * Later phases find it by id, update its event and hand it to move; a lift goes through release
 * and then erases it. A finger whose Began never came through Route is ignored.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/PointerHandlers.h"

namespace
{
constexpr float DragThresholdInches = 0.06f;
constexpr float LeastDragPixels = 8.0f;

template <class... Handlers>
SceneObject* NearestWith(SceneObject* i_Object)
{
    while (i_Object && !(HasHandler<Handlers>(*i_Object) || ...))
        i_Object = i_Object->Parent();
    return i_Object;
}

std::vector<Handle<Component>> HandlersOf(const SceneObject* i_Object)
{
    std::vector<Handle<Component>> handlers;
    for (size_t i = 0; i_Object && i < i_Object->Components().size(); ++i)
    {
        if (AsHandler<IPointerHandler>(*i_Object->Components()[i]))
            handlers.emplace_back(i_Object->Components()[i].get());
    }
    return handlers;
}

// The up and the end of a drag go to All, so that a handler disabled since the press still hears
// them. The other calls reach enabled components only.
enum class eAudience
{
    Enabled,
    All
};

template <class Handler>
void Send(const std::vector<Handle<Component>>& i_Components, void (Handler::*i_Function)(const PointerEvent&),
          const PointerEvent& i_Event, eAudience i_Audience = eAudience::Enabled)
{
    for (Component* component : i_Components)
    {
        // A null component, or one without this interface, casts to null and is skipped.
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && (i_Audience == eAudience::All || component->IsActiveAndEnabled()))
            (handler->*i_Function)(i_Event);
    }
}
}

float PointerRouter::DragThreshold()
{
    // At 400 dpi this gives 24 pixels; at 100 dpi it would give 6, so the floor of 8 holds.
    return std::max(DragThresholdInches * Screen::Dpi(), LeastDragPixels);
}

SceneObject* UiHit::Receiver() const
{
    return IsInteractable ? NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(Object) : nullptr;
}

void PointerRouter::Route(const Touch& i_Touch, const UiHit& i_Hit)
{
    if (i_Touch.Phase == eTouchPhase::Began)
        return m_Fingers.push_back(press(i_Touch, i_Hit));

    const auto finger =
        std::ranges::find(m_Fingers, i_Touch.FingerId, [](const Finger& i_Each) { return i_Each.Event.PointerId; });
    if (finger == m_Fingers.end())
        return;
    // The exchange stores the new position as it hands back the old one, and move measures its
    // distance from that new position.
    finger->Event.Delta = i_Touch.Position - std::exchange(finger->Event.Position, i_Touch.Position);
    if (finger->Event.Delta != Vector2(0.0f))
        move(*finger);
    if (!i_Touch.IsLifted())
        return;

    // A click needs a proper end over the object that was pressed. Two nulls also compare equal,
    // but then there are no press handlers to call.
    release(*finger, i_Touch.Phase == eTouchPhase::Ended && i_Hit.Receiver() == finger->Pressed);
    if (finger->Event.IsDragging)
        Send(finger->DragHandlers, &IDragHandler::OnEndDrag, finger->Event, eAudience::All);
    m_Fingers.erase(finger);
}

PointerRouter::Finger PointerRouter::press(const Touch& i_Touch, const UiHit& i_Hit)
{
    SceneObject* pressed = i_Hit.Receiver();
    // Looked up apart from the press, so a pressable object inside a draggable one gives two
    // different receivers.
    SceneObject* dragged = i_Hit.IsInteractable ? NearestWith<IDragHandler>(i_Hit.Object) : nullptr;
    const PointerEvent event{i_Touch.FingerId, i_Touch.Position, Vector2(0.0f),
                             i_Touch.Position, i_Hit.Object,     i_Hit.SeenBy};
    Finger finger{event, pressed, dragged, HandlersOf(pressed), HandlersOf(dragged)};
    Send(finger.PressHandlers, &IPointerDownHandler::OnPointerDown, event);
    Send(finger.DragHandlers, &IDragHandler::OnPotentialDrag, event);
    return finger;
}

void PointerRouter::move(Finger& o_Finger)
{
    PointerEvent& event = o_Finger.Event;
    if (!o_Finger.Dragged)
        return;
    if (!event.IsDragging)
    {
        if (Distance(event.PressPosition, event.Position) < DragThreshold())
            return;
        event.IsDragging = true;
        // Dragging another object ends the press without a click. When both are the same object,
        // the press lasts until the lift and can still click.
        if (o_Finger.Pressed != o_Finger.Dragged)
            release(o_Finger, false);
        Send(o_Finger.DragHandlers, &IDragHandler::OnBeginDrag, event);
    }
    Send(o_Finger.DragHandlers, &IDragHandler::OnDrag, event);
}

void PointerRouter::release(Finger& o_Finger, bool i_IsClick)
{
    // Taking the list out leaves it empty, so a press that a drag has ended gets no second up, nor
    // a click, at the lift.
    const std::vector<Handle<Component>> handlers = std::exchange(o_Finger.PressHandlers, {});
    Send(handlers, &IPointerUpHandler::OnPointerUp, o_Finger.Event, eAudience::All);
    if (i_IsClick)
        Send(handlers, &IPointerClickHandler::OnPointerClick, o_Finger.Event);
}

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

// Interfaces for components on UI objects. An object with an enabled handler takes touches over its whole rectangle,
// with or without a graphic. A press (down, up, click) goes to the nearest object, from the touched one upwards, that
// handles any of the three; a drag to the nearest that handles drags.

class IPointerHandler
{
public:
    /// A button that ignores touches for now says so: it is then not pushed in, and a playtest waits for it.
    virtual bool IsInteractable() const { return true; }

protected:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerDown(const PointerEvent& i_Event) = 0;
};

/// Follows every down, wherever the finger has gone, and even when the object has been deactivated since.
class IPointerUpHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerUp(const PointerEvent& i_Event) = 0;
};

/// After the up, when the finger was lifted over the object and no other object took it away with a drag.
class IPointerClickHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerClick(const PointerEvent& i_Event) = 0;
};

class IDragHandler : public virtual IPointerHandler
{
public:
    /// The finger came down, and may or may not go on to drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& i_Event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The component as a handler, if it is an enabled one of that kind.
template <class Handler>
Handler* AsHandler(Component& i_Component)
{
    return i_Component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&i_Component) : nullptr;
}

template <class Handler>
bool HasHandler(const SceneObject& i_Object)
{
    return std::ranges::any_of(i_Object.Components(), [](const auto& i_Each) { return AsHandler<Handler>(*i_Each); });
}

/// False when any of the object's enabled handlers ignores touches for now.
inline bool IsInteractable(const SceneObject& i_Object)
{
    return std::ranges::none_of(i_Object.Components(), [](const auto& i_Each) {
        const auto* handler = AsHandler<IPointerHandler>(*i_Each);
        return handler && !handler->IsInteractable();
    });
}

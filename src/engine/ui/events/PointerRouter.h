#pragma once

#include "engine/ui/events/PointerEvent.h"

#include <vector>

class Component;
struct Touch;

/// What stops a touch.
struct UiHit
{
    Handle<SceneObject> Object;
    Handle<Camera> SeenBy; ///< Empty on an overlay.
    bool IsInteractable = true;

    /// The object that would get a press here, if any.
    SceneObject* Receiver() const;
};

/// Follows each finger from its down to its up, and calls the handlers that it concerns.
class PointerRouter
{
public:
    /// How far a finger goes, in pixels, before it drags rather than presses.
    static float DragThreshold();

    void Route(const Touch& i_Touch, const UiHit& i_Hit);

private:
    /// Handlers are remembered as the finger comes down, so that they hear its end whatever happens in between.
    struct Finger
    {
        PointerEvent Event;
        Handle<SceneObject> Pressed;
        Handle<SceneObject> Dragged;
        std::vector<Handle<Component>> PressHandlers;
        std::vector<Handle<Component>> DragHandlers;
    };

    static Finger press(const Touch& i_Touch, const UiHit& i_Hit);
    static void move(Finger& o_Finger);
    static void release(Finger& o_Finger, bool i_IsClick);

    std::vector<Finger> m_Fingers;
};

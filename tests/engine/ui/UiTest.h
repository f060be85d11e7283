/*
 * Gives UI tests a screen of known size, canvases built from JSON, lookup by name and scripted
 * touches. The helpers that spawn or touch run a frame before they return, so a test can check the
 * effect on its next line.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& i_Rect, std::ostream* o_Stream)
{
    *o_Stream << fmt::format("[{}, {}, {}, {}]", i_Rect.x, i_Rect.y, i_Rect.width, i_Rect.height);
}

MATCHER_P4(IsRect, x, y, width, height, "")
{
    // The tolerance applies to the four differences taken together as one vector, not to each of
    // them.
    return Distance(Vector4(arg.Min(), arg.Size()), Vector4(x, y, width, height)) < 0.1f;
}

/// A world whose screen is 1000 by 1000 pixels.
class UiTest : public WorldTest
{
protected:
    UiTest() { Screen::SetSize({1000, 1000}); }

    /// An unscaled overlay with the given children, after one frame.
    SceneObject* SpawnCanvas(std::string_view i_Children, std::string_view i_Canvas = "{}")
    {
        // The children are a bare comma-separated list, since the brackets are added here.
        SceneObject* canvas =
            Spawn(fmt::format(R"({{"RectTransform": {{}}, "Canvas": {}, "Children": [{}]}})", i_Canvas, i_Children));
        Step();
        return canvas;
    }

    template <class T>
    static T& Get(std::string_view i_Path)
    {
        // The object must exist and carry a T, because the result is dereferenced unchecked.
        return *Scene::FindObject(i_Path)->GetComponent<T>();
    }

    static Rect OnScreen(std::string_view i_Path) { return Get<RectTransform>(i_Path).ScreenRect(); }

    void Finger(eTouchPhase i_Phase, const Vector2& i_Position, int i_Id = 0)
    {
        // The phases of one touch must share an id; other ids are further fingers.
        Input::QueueTouch(i_Id, i_Phase, i_Position);
        Step();
    }

    void Tap(const Vector2& i_Position)
    {
        // Press and release fall into separate frames.
        Finger(eTouchPhase::Began, i_Position);
        Finger(eTouchPhase::Ended, i_Position);
    }
};

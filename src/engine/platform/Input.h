#pragma once

#include "engine/core/math/Vector.h"
#include "engine/platform/Key.h"

#include <span>
#include <string_view>

enum class eTouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// A finger on the screen, or one thing that it did. Positions are pixels from the bottom left.
struct Touch
{
    int FingerId = 0;
    eTouchPhase Phase = eTouchPhase::Began;
    Vector2 Position{0.0f};
    Vector2 Delta{0.0f};

    bool IsLifted() const { return Phase == eTouchPhase::Ended || Phase == eTouchPhase::Canceled; }
};

/// This frame's touches, keys and typed text. The window, a playtest and keys bound to fingers all feed it through
/// the Queue functions, and what they queue shows at the start of the next frame. The mouse is one more finger.
namespace Input
{
/// Real fingers are numbered from 0.
constexpr int MouseFinger = 100;

/// Every finger that is down or was lifted in this frame, oldest first.
std::span<const Touch> Touches();
/// What the fingers did in this frame, in order. Each Began is followed, sooner or later, by one Ended or Canceled.
std::span<const Touch> TouchEvents();
/// Where the mouse is, or the last finger was.
Vector2 MousePosition();

bool IsKeyHeld(eKey i_Key);
/// Whether the key went down in this frame.
bool WasKeyPressed(eKey i_Key);
/// The keys that went down in this frame, in order, with the repeats of one that is held.
std::span<const eKey> TypedKeys();
/// UTF-8.
std::string_view TypedText();

/// A text field switches this on while it is edited: it raises a phone's keyboard, and keys stop acting as fingers.
bool IsTyping();
void SetTyping(bool i_IsTyping);

/// A move or a lift of a finger that isn't down is ignored, as is a second Began of one that is.
void QueueTouch(int i_FingerId, eTouchPhase i_Phase, const Vector2& i_Position);
void QueueKey(eKey i_Key, bool i_IsDown);
void QueueText(std::string_view i_Text);
/// Cancels every finger and lifts every key, for when their real ends will never arrive.
void QueueReleaseAll();
}

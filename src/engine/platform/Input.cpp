/*
 * Turns input that arrives at any moment into a picture that holds still between Input phases. The
 * Queue functions only append to lists; when the phase runs, InputSystem replays them in order
 * into fingers, events, keys and text, which the reading functions then return. SetTyping is the
 * exception and takes effect at once.
 */
#include "engine/platform/Input.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/World.h"

#include <bitset>

namespace
{
using KeySet = std::bitset<static_cast<size_t>(eKey::Count)>;

struct KeyChange
{
    eKey Key;
    bool IsDown;
};

class InputSystem final : public System
{
public:
    void Run(ePhase i_Phase) override
    {
        if (i_Phase != ePhase::Input)
            return;
        takeTouches();
        takeKeys();
        // After the swap QueuedText holds the previous frame's text, which would come back next
        // time if it weren't cleared.
        Text.swap(QueuedText);
        QueuedText.clear();
    }

    std::vector<Touch> QueuedTouches;
    std::vector<KeyChange> QueuedKeys;
    std::string QueuedText;

    std::vector<Touch> Fingers;
    std::vector<Touch> Events;
    Vector2 Pointer{0.0f};
    KeySet Held;
    KeySet Pressed;
    std::vector<eKey> TypedKeys;
    std::string Text;
    bool IsTyping = false;

private:
    void takeTouches()
    {
        // A lifted finger stays listed for the frame of its lift, so that readers can see it, and
        // goes only now.
        std::erase_if(Fingers, std::mem_fn(&Touch::IsLifted));
        for (Touch& finger : Fingers)
            finger = {finger.FingerId, eTouchPhase::Stationary, finger.Position};
        Events.clear();
        for (const Touch& change : QueuedTouches)
            apply(change);
        QueuedTouches.clear();
    }

    void apply(Touch i_Change)
    {
        auto finger = std::ranges::find(Fingers, i_Change.FingerId, &Touch::FingerId);
        const bool isDown = finger != Fingers.end() && !finger->IsLifted();
        const bool begins = i_Change.Phase == eTouchPhase::Began;
        if (i_Change.Phase != eTouchPhase::Canceled)
            Pointer = i_Change.Position;
        // Both are true for a second Began, and both false for a move or lift of a finger that
        // isn't down. The pointer has already been updated, so a mouse moving with no button held
        // still counts.
        if (begins == isDown)
            return;

        // A finger that was lifted and touches again in the same frame takes over its old entry,
        // so each id appears once in Fingers. The lift then shows only in Events.
        if (begins && finger == Fingers.end())
            Fingers.push_back(i_Change);
        else if (begins)
            *finger = i_Change;
        else
        {
            if (i_Change.Phase == eTouchPhase::Canceled)
                i_Change.Position = finger->Position;
            i_Change.Delta = i_Change.Position - finger->Position;
            finger->Position = i_Change.Position;
            // Moves from 10 to 14 to 20 leave a delta of 10 here, while their events carry 4 and
            // 6.
            finger->Delta += i_Change.Delta;
            // Began outlasts later moves in its frame, but a lift replaces it. A tap within one
            // frame therefore reads as Ended in Fingers, with its Began only in Events.
            if (i_Change.IsLifted() || finger->Phase != eTouchPhase::Began)
                finger->Phase = i_Change.Phase;
        }
        Events.push_back(i_Change);
    }

    void takeKeys()
    {
        Pressed.reset();
        TypedKeys.clear();
        for (const auto& [key, isDown] : QueuedKeys)
        {
            const auto bit = static_cast<size_t>(key);
            if (isDown)
                TypedKeys.push_back(key);
            // Held changes as the queue is replayed, so a repeat is typed but not pressed, and a
            // quick tap counts as pressed even though it ends up not held.
            if (isDown && !Held[bit])
                Pressed.set(bit);
            Held[bit] = isDown;
        }
        QueuedKeys.clear();
    }
};

InputSystem& State()
{
    return World::Get<InputSystem>();
}
}

// Made with the world, so that it runs before every system that reads it.
AT_PROGRAM_START(World::AddStartUp(eStartUp::Registration, [] { State(); }));

std::span<const Touch> Input::Touches()
{
    return State().Fingers;
}

std::span<const Touch> Input::TouchEvents()
{
    return State().Events;
}

Vector2 Input::MousePosition()
{
    return State().Pointer;
}

bool Input::IsKeyHeld(eKey i_Key)
{
    // The bitset's operator[] doesn't check its index, so Count has to be turned away first.
    return i_Key < eKey::Count && State().Held[static_cast<size_t>(i_Key)];
}

bool Input::WasKeyPressed(eKey i_Key)
{
    return i_Key < eKey::Count && State().Pressed[static_cast<size_t>(i_Key)];
}

std::span<const eKey> Input::TypedKeys()
{
    return State().TypedKeys;
}

std::string_view Input::TypedText()
{
    return State().Text;
}

bool Input::IsTyping()
{
    return State().IsTyping;
}

void Input::SetTyping(bool i_IsTyping)
{
    State().IsTyping = i_IsTyping;
}

void Input::QueueTouch(int i_FingerId, eTouchPhase i_Phase, const Vector2& i_Position)
{
    State().QueuedTouches.push_back({i_FingerId, i_Phase, i_Position});
}

void Input::QueueKey(eKey i_Key, bool i_IsDown)
{
    if (i_Key < eKey::Count)
        State().QueuedKeys.push_back({i_Key, i_IsDown});
}

void Input::QueueText(std::string_view i_Text)
{
    State().QueuedText += i_Text;
}

void Input::QueueReleaseAll()
{
    // A copy, because QueueTouch appends to the very list being read. Queued touches are included
    // since a Began among them would otherwise outlive the release; surplus cancels are dropped by
    // apply.
    std::vector<Touch> mayBeDown = State().Fingers;
    mayBeDown.insert(mayBeDown.end(), State().QueuedTouches.begin(), State().QueuedTouches.end());
    for (const Touch& finger : mayBeDown)
        QueueTouch(finger.FingerId, eTouchPhase::Canceled, finger.Position);
    for (int key = 0; key < static_cast<int>(eKey::Count); ++key)
        QueueKey(static_cast<eKey>(key), false);
}

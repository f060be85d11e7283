/*
 * Queues raw touch, key and text events and checks what a frame makes of them. Nothing queued is
 * visible before the next step, which sums up each finger in Touches and keeps the single events
 * in TouchEvents.
 */
#include "engine/platform/Input.h"

#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
using enum eTouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::vector<std::pair<int, eTouchPhase>> Phases(std::span<const Touch> i_Touches)
{
    std::vector<std::pair<int, eTouchPhase>> phases;
    for (const Touch& touch : i_Touches)
        phases.emplace_back(touch.FingerId, touch.Phase);
    return phases;
}

using InputTest = WorldTest;
}

TEST_F(InputTest, TwoFingersGoThroughTheirPhasesApart)
{
    Input::QueueTouch(3, Began, {10, 10});
    EXPECT_THAT(Input::Touches(), IsEmpty());
    Step();
    Input::QueueTouch(1, Began, {50, 50});
    Input::QueueTouch(1, Moved, {55, 50});
    Input::QueueTouch(3, Moved, {12, 10});
    Input::QueueTouch(3, Moved, {15, 14});
    Step();
    // A finger that began in this frame stays Began although it also moved. Finger 3 has moved
    // twice, from (10, 10) to (15, 14), and shows the sum.
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Pair(3, Moved), Pair(1, Began)));
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(5, 4));

    Input::QueueTouch(3, Ended, {15, 14});
    Step();
    // An ended touch is shown for one frame and is gone in the next.
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Pair(3, Ended), Pair(1, Stationary)));
    Step();
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Pair(1, Stationary)));
    EXPECT_THAT(Input::TouchEvents(), IsEmpty());
}

TEST_F(InputTest, QuickTapsAllArriveAndStrayEventsDoNot)
{
    // The first Moved and Ended have no finger down, the second Began finds one down already, and
    // the second Ended has nothing left to end. Began, Ended and Began remain.
    for (const eTouchPhase phase : {Moved, Ended, Began, Began, Ended, Ended, Began})
        Input::QueueTouch(0, phase, {1, 2});
    Step();
    EXPECT_THAT(Phases(Input::TouchEvents()), ElementsAre(Pair(0, Began), Pair(0, Ended), Pair(0, Began)));
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Pair(0, Began)));
}

TEST_F(InputTest, ALostFocusLiftsEveryFingerOnceAndEveryKey)
{
    Input::QueueTouch(0, Began, {1, 1});
    Input::QueueKey(eKey::W, true);
    Step();
    Input::QueueTouch(0, Moved, {9, 9});
    Input::QueueTouch(1, Began, {5, 5});
    Input::QueueReleaseAll();
    Step();
    // The release follows what was queued before it, so even a finger that began in this frame is
    // heard of and then canceled.
    EXPECT_THAT(Phases(Input::TouchEvents()),
                ElementsAre(Pair(0, Moved), Pair(1, Began), Pair(0, Canceled), Pair(1, Canceled)));
    EXPECT_EQ(Input::Touches()[0].Position, Vector2(9, 9));
    EXPECT_FALSE(Input::IsKeyHeld(eKey::W));
}

TEST_F(InputTest, AKeyRepeatTypesButIsNoNewPress)
{
    Input::QueueKey(eKey::Backspace, true);
    Input::QueueText("é");
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(eKey::Backspace));
    EXPECT_EQ(Input::TypedText(), "é");

    // A second press without a release between is how a held key repeats.
    Input::QueueKey(eKey::Backspace, true);
    Step();
    EXPECT_FALSE(Input::WasKeyPressed(eKey::Backspace));
    EXPECT_TRUE(Input::IsKeyHeld(eKey::Backspace));
    EXPECT_THAT(Input::TypedKeys(), ElementsAre(eKey::Backspace));
    // Typed text lasts a single frame.
    EXPECT_EQ(Input::TypedText(), "");
}

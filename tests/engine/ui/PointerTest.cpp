/*
 * Plays scripted touches, keys and typed text into small scenes built from JSON and checks who is
 * hit and what the controls do about it. Spies write their pointer events to one shared list, and
 * Heard() empties that list as it reads, so an expectation covers only what has happened since the
 * one before. Hit tests go through At(), which turns the object under a point into its name. Input
 * takes effect only as frames run, so the order of finger, key and step calls is part of what is
 * tested.
 */
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/HighlightMask.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"

using enum eTouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Shared by the spies of a world, so the order of the entries is the order in which the handlers
// ran, across objects.
WorldLocal<std::vector<std::string>> s_Heard;

class PointerSpy : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler
{
public:
    void OnPointerDown(const PointerEvent&) override { s_Heard->push_back(Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { s_Heard->push_back(Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { s_Heard->push_back(Name() + " click"); }
};

REGISTER_TYPE(PointerSpy);

class Pointer : public UiTest
{
protected:
    static std::vector<std::string> Heard() { return std::exchange(*s_Heard, {}); }

    static std::string At(const Vector2& i_Point)
    {
        // A miss becomes an empty string, which lets cases expect nothing in the same way as they
        // expect a name.
        const SceneObject* object = UiSystem::Get().HitTest(i_Point).Object;
        return object ? object->Name() : "";
    }

    void Key(eKey i_Key, bool i_IsDown)
    {
        Input::QueueKey(i_Key, i_IsDown);
        Step(3);
    }

    // L covers x from 0 to 500 and R from 500 to 1000. L is touched through its child image, so
    // the events have to climb to the parent; R has no image at all and must still hear its
    // touches.
    static constexpr std::string_view Halves = R"(
        {"Name": "L", "RectTransform": {"Anchor": [0, 0, 0.5, 1]}, "PointerSpy": {}, "KeyStick": {}, "Children": [{"Image": {}}]},
        {"Name": "R", "RectTransform": {"Anchor": [0.5, 0, 1, 1]}, "PointerSpy": {}, "KeyFinger": {"Keys": ["J"]}})";
};
}

TEST_F(Pointer, TheTopmostBlockerIsHit)
{
    // Pairs the JSON of something laid over Under with the name expected at (600, 600). The
    // clipped case has a child reaching from 50 to 950, but its parent's clip ends at 525. The
    // bars lie across the centre at (500, 500): the point is about 141 pixels away along the
    // diagonal, within the half length of 200, so a turn of 45 degrees covers it and one of -45
    // does not.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Name": "Top", "Image": {}})", "Top"},
        {R"({"Name": "Top", "Text": "lets touches through"})", "Under"},
        {R"({"Name": "Top", "Image": {"BlocksTouches": false}})", "Under"},
        {R"({"Name": "Top", "Image": {}, "Active": false})", "Under"},
        {R"({"Name": "Top", "Image": {}, "RectTransform": {"Scale": 0}})", "Under"},
        {R"({"Name": "Top", "Image": {}, "CanvasGroup": {"Alpha": 0}})", "Top"},
        {R"({"CanvasGroup": {"BlocksTouches": false}, "Children": [{"Name": "Top", "Button": {}}]})", "Under"},
        {R"({"RectTransform": {"Size": 50}, "RectClip": {}, "Children": [{"Name": "Top", "RectTransform": {"Size": 900}, "Image": {}}]})",
         "Under"},
        {R"({"Name": "Top", "Image": {}, "RectTransform": {"Size": [400, 10], "Rotation": [0, 0, 45]}})", "Top"},
        {R"({"Name": "Top", "Image": {}, "RectTransform": {"Size": [400, 10], "Rotation": [0, 0, -45]}})", "Under"},
    };
    for (const auto& [json, want] : cases)
    {
        // The case comes after Under in the list of children and so lies on top of it. Only the
        // literal's own braces are doubled for fmt; those within json arrive as an argument and
        // stay as they are.
        SceneObject* canvas = SpawnCanvas(fmt::format(R"({{"Name": "Under", "Image": {{}}}}, {})", json));
        EXPECT_EQ(At({600, 600}), want) << json;
        // A canvas left standing would answer the hit test of the next case.
        DestroyNow(canvas);
    }
}

TEST_F(Pointer, OverlaysComeBeforeCameraCanvasesAndThoseBeforeTheWorld)
{
    // High is spawned before Low, so its place on top can come only from its sort order.
    SpawnCanvas(R"({"Name": "High", "Image": {}, "RectTransform": {"Size": 20}})", R"({"SortOrder": 1})");
    SpawnCanvas(R"({"Name": "Low", "Image": {}, "RectTransform": {"Size": 60}})");
    // The camera canvas has the highest sort order of all, 9, and must still lie beneath both
    // overlays. The camera stands 10 units from the sign with a 90 degree view, so 20 units fill
    // 1000 pixels and the sign's 4 units span 200.
    Spawn(
        R"({"Children": [{"Name": "Eye", "Transform": {"Position": [5, 0, -10]}, "Camera": {"m_Projection": {"FieldOfView": 90}}},
        {"RectTransform": {}, "Canvas": {"Mode": "Camera", "Camera": "Eye", "SortOrder": 9},
         "Children": [{"Name": "Lens", "Image": {}, "RectTransform": {"Size": 100}}]},
        {"Name": "Sign", "RectTransform": {"Position": [5, 0], "Size": 4}, "Canvas": {"Mode": "World", "Camera": "Eye"}, "Image": {}}]})");
    Step();
    EXPECT_THAT(OnScreen("Lens"), IsRect(450, 450, 100, 100));
    // The probes move outwards from the centre, each leaving one more object behind: High ends at
    // 510, Low at 530, Lens at 550 and Sign at 600.
    EXPECT_THAT((std::array{At({505, 500}), At({520, 500}), At({540, 500}), At({590, 500}), At({610, 500})}),
                ElementsAre("High", "Low", "Lens", "Sign", ""));
}

TEST_F(Pointer, EachFingerEndsWhereItBegan)
{
    SpawnCanvas(Halves);
    Finger(Began, {100, 500}, 1);
    Finger(Began, {900, 500}, 2);
    // Finger 1 crosses into R's half and lifts there. L still gets the up, as the press was its
    // own, but no click, and R hears nothing of it.
    Finger(Moved, {800, 500}, 1);
    Finger(Ended, {900, 500}, 2);
    Finger(Ended, {800, 500}, 1);
    EXPECT_THAT(Heard(), ElementsAre("L down", "R down", "R up", "R click", "L up"));

    // Three presses that must not click: one is cancelled, one has its object switched off and one
    // has its object destroyed. The first two still get their up; the destroyed L hears nothing
    // more, and lifting the finger must cope with its absence.
    Finger(Began, {100, 500});
    Finger(Canceled, {100, 500});
    Finger(Began, {900, 500});
    Scene::FindObject("R")->SetActive(false);
    Finger(Ended, {900, 500});
    Finger(Began, {100, 500});
    DestroyNow(Scene::FindObject("L"));
    Finger(Ended, {100, 500});
    EXPECT_THAT(Heard(), ElementsAre("L down", "L up", "R down", "R up", "L down"));
}

TEST_F(Pointer, KeysActAsFingers)
{
    SpawnCanvas(Halves);
    Screen::SetDpi(100);
    Key(eKey::D, true);
    Key(eKey::J, true);
    ASSERT_EQ(Input::Touches().size(), 2u);
    // D holds its finger 20 pixels right of L's centre, which is at x 250.
    EXPECT_EQ(Input::Touches()[0].Position, Vector2(270, 500));
    Key(eKey::J, false);
    Key(eKey::D, false);
    EXPECT_THAT(Heard(), ElementsAre("L down", "R down", "R up", "R click", "L up", "L click"));

    // The cover spans both halves. J's finger may not press through it, and the cover itself hears
    // nothing either.
    SceneObject* cover = SpawnCanvas(R"({"Name": "Cover", "PointerSpy": {}})");
    Key(eKey::J, true);
    DestroyNow(cover);
    // J is still held, so typing has to be switched on before the next frame, or R would be
    // pressed as soon as the cover is gone.
    Input::SetTyping(true);
    Step(3);
    EXPECT_THAT(Heard(), IsEmpty());
    // With typing over, the key that was held all along presses R without a new key event.
    Input::SetTyping(false);
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("R down"));
}

TEST_F(Pointer, AScrollViewTakesTheDragGlidesAndSpringsBack)
{
    SpawnCanvas(R"({"Name": "View", "ScrollView": {}, "Children": [
        {"Name": "Page", "RectTransform": {"Anchor": "TopStretch", "Size": [0, 3000]}, "PointerSpy": {}}]})");
    ScrollView& view = Get<ScrollView>("View");
    Tap({500, 500});
    // The finger climbs 300 pixels in ten moves and drifts 10 sideways, which must not shift the
    // page horizontally.
    Finger(Began, {500, 300});
    for (int i = 1; i <= 10; ++i)
        Finger(Moved, {500 + i, 300 + 30 * i});
    // The finger is still down here, so the second up comes from the scroll view taking over the
    // drag. That is also why no click follows it.
    EXPECT_THAT(Heard(), ElementsAre("Page down", "Page up", "Page click", "Page down", "Page up"));
    // The page is 3000 high in a view of 1000, so at its top it starts at y -2000. The whole 300
    // pixels of the drag arrive, none lost before the view took over: -2000 + 300 = -1700.
    EXPECT_THAT(OnScreen("Page"), IsRect(0, -1700, 1000, 3000));

    Finger(Ended, {510, 600});
    RunFor(4.0f);
    EXPECT_THAT(Heard(), IsEmpty());
    // The release at speed must carry the page at least 400 pixels further, and the glide must
    // then come to a full stop.
    EXPECT_GT(OnScreen("Page").y, -1300);
    EXPECT_EQ(view.Velocity().y, 0.0f);

    // 1 is the top of the page, so pulling down by 400 drags it past its end. Followed exactly it
    // would reach -2400; the resistance has to hold it between -2300 and -2100.
    view.SetVerticalNormalizedPosition(1.0f);
    Finger(Began, {500, 900});
    Finger(Moved, {500, 500});
    EXPECT_THAT(OnScreen("Page").y, testing::AllOf(testing::Gt(-2300), testing::Lt(-2100)));
    Finger(Ended, {500, 500});
    RunFor(2.0f);
    EXPECT_NEAR(OnScreen("Page").y, -2000, 0.5);
    EXPECT_NEAR(view.NormalizedPosition().y, 1.0f, 0.001f);
}

TEST_F(Pointer, TheMasksHoleFollowsItsTargetOnAnotherCanvas)
{
    SpawnCanvas(R"({"Name": "Back", "Image": {}}, {"Name": "Goal", "Image": {}, "RectTransform": {"Size": 100}})");
    SpawnCanvas(
        R"({"Name": "Mask", "HighlightMask": {"Follower": "Frame", "Padding": 10}, "Children": [{"Name": "Frame"}]})");
    // Without a target there is no hole and the mask blocks everything.
    EXPECT_EQ(At({500, 500}), "Mask");

    Get<HighlightMask>("Mask").SetTarget(&Get<RectTransform>("Goal"));
    EXPECT_EQ(At({500, 500}), "Goal");
    // Goal ends at 550 and the padded frame at 560. The point between them still hits the mask, so
    // the padding widens the frame but not the hole.
    EXPECT_EQ(At({555, 500}), "Mask");

    Get<RectTransform>("Goal").SetAnchoredPosition({200, 0});
    Step();
    EXPECT_EQ(At({500, 500}), "Mask");
    EXPECT_EQ(At({700, 500}), "Goal");
    // Goal is now centred on 700, so the frame starts at 700 - 50 - 10 = 640 and is 100 + 2 * 10
    // wide.
    EXPECT_THAT(OnScreen("Frame"), IsRect(640, 440, 120, 120));
}

TEST_F(Pointer, TheMaskKeepsAScrolledTargetInReach)
{
    SpawnCanvas(R"({"ScrollView": {}, "Children": [{"RectTransform": {"Anchor": "TopStretch", "Size": [0, 3000]},
        "Children": [{"Name": "Goal", "RectTransform": {"Size": 100}, "Image": {}}]}]}, {"HighlightMask": {"Target": "Goal"}})");
    // Unscrolled, Goal would lie in the middle of the page, from -550 to -450 and so below the
    // screen. Finding it at y 50 shows that the view was scrolled to bring it in.
    EXPECT_EQ(At({500, 50}), "Goal");
    // The drag would take Goal out of the screen again; within a second it must be back in the
    // same place.
    Finger(Began, {500, 90});
    Finger(Moved, {500, -400});
    Finger(Ended, {500, -400});
    RunFor(1.0f);
    EXPECT_EQ(At({500, 50}), "Goal");
}

TEST_F(Pointer, ATextFieldEditsBetweenATapAndATouchElsewhere)
{
    SpawnCanvas(
        R"({"Name": "Field", "RectTransform": {"Size": 200}, "Text": {}, "TextField": {"Text": "old", "CharacterLimit": 5}})");
    TextField& field = Get<TextField>("Field");
    // Sets the text from inside the change notification, as a filter would. The caret has to
    // survive this, since the later steps go on typing at it.
    field.OnValueChanged.Subscribe([&](std::string i_Text) {
        std::erase(i_Text, '-');
        field.SetText(i_Text);
    });
    // Presses and releases the keys one after another, then enters the text, so the keys act on
    // what was there before it.
    const auto type = [&](std::string_view i_Text, std::initializer_list<eKey> i_Keys = {}) {
        for (const eKey key : i_Keys)
        {
            Key(key, true);
            Key(key, false);
        }
        Input::QueueText(i_Text);
        Step();
        return field.GetText();
    };

    EXPECT_EQ(type("x"), "old");
    Tap({500, 500});
    // The first text after the tap replaces "old" as a whole. The é takes two bytes, so it also
    // checks that editing goes by characters.
    EXPECT_EQ(type("aé-c"), "aéc");
    // Left puts the caret between é and c, Backspace removes the é, and the b lands in its place
    // once the dash is filtered out.
    EXPECT_EQ(type("-b", {eKey::LeftArrow, eKey::Backspace}), "abc");
    // Only d and e still fit within the limit of five.
    EXPECT_EQ(type("defg", {eKey::End}), "abcde");
    // The field spans 400 to 600, so this tap is outside it and ends the editing.
    Tap({10, 10});
    EXPECT_EQ(type("", {eKey::Backspace}), "abcde");
    EXPECT_FALSE(Input::IsTyping());
}

/*
 * Drives the button components through pointer events and checks their clicks, scale, fade, tint
 * and toggle state. Handlers are called directly on the components, with no real pointer involved,
 * and animations advance through Step and RunFor. Several tests repeat a call on purpose, since a
 * second Setup, SetState or Set must not undo or double what the first one did.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/buttons/FadeAnimButton.h"
#include "framework/buttons/TButtonModule.h"
#include "framework/buttons/ToggleButton2.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using testing::ElementsAre;
using Buttons = WorldTest;

TEST_F(Buttons, TheFirstClickStaysUntilTheButtonIsDeactivated)
{
    auto* button = Make<BasicButton>();
    std::vector<int> clicks;
    button->Setup([&] { clicks.push_back(1); });
    button->Setup([&] { clicks.push_back(2); });
    button->OnPointerClick({});

    // Deactivation drops the click, so the next press adds nothing and the Setup after it is
    // accepted. The last press is refused because interactivity is off, leaving 1 and 3.
    button->GetSceneObject()->SetActive(false);
    button->GetSceneObject()->SetActive(true);
    button->OnPointerClick({});
    button->Setup([&] { clicks.push_back(3); });
    button->OnPointerClick({});
    button->SetInteractivity(false);
    button->OnPointerClick({});
    EXPECT_THAT(clicks, ElementsAre(1, 3));
}

TEST_F(Buttons, APressEndsAtTheRestingScaleHoweverItEnds)
{
    // A resting scale of 2 shows that the button returns to its authored scale and not to 1.
    auto* button = Spawn(R"({"Transform": {"Scale": 2}, "BasicButton": {}, "ButtonScaleComponent": {}})")
                       ->GetComponent<BasicButton>();
    // Deactivation has to stay last: the loop switches interactivity back on but never reactivates
    // the object.
    const std::function<void()> endings[] = {[&] { button->OnPointerUp({}); }, [&] { button->SetInteractivity(false); },
                                             [&] { button->GetSceneObject()->SetActive(false); }};
    for (const auto& end : endings)
    {
        button->SetInteractivity(true);
        button->OnPointerDown({});
        Step(3);
        EXPECT_GT(button->GetTransform()->LocalScale().x, 2.0f);
        end();
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2.0f);
    }
}

TEST_F(Buttons, AFadeInButtonTakesClicksUnseenAndRestartsItsDelay)
{
    SceneObject* object = Spawn(R"({"RectTransform": {}, "CanvasGroup": {}, "FadeAnimButton": {}})");
    auto* button = object->GetComponent<FadeAnimButton>();
    int clicks = 0;
    button->Setup({.Delay = 1.0f, .Duration = 0.2f}, [&] { ++clicks; });
    RunFor(0.8f);
    // Restarts the one-second delay at 0.8 s. At 1.6 s the button is therefore still unseen,
    // whereas the first delay would have finished its fade at 1.2 s. The empty callback leaves the
    // first one in place, so the click still counts.
    button->Setup({.Delay = 1.0f, .Duration = 0.2f}, {});
    RunFor(0.8f);
    button->OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    RunFor(0.5f);
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(Buttons, AModuleTintsOnceAndRestoresItsColour)
{
    SceneObject* object = Spawn(R"({"RectTransform": {}, "Image": {"Color": "#FF0000"}, "ButtonImageModule": {}})");
    auto* module = object->GetComponent<TButtonModule>();
    module->SetState(eButtonState::Disabled);
    // A second tint on top of the first would darken the red again. The module has to work from
    // the colour it kept, which also lets Normal restore it exactly.
    module->SetState(eButtonState::Disabled);
    EXPECT_EQ(object->GetComponent<Image>()->GetColor(), Color::Red * ColorBlock().DisabledColor);
    module->SetState(eButtonState::Normal);
    EXPECT_EQ(object->GetComponent<Image>()->GetColor(), Color::Red);
}

TEST_F(Buttons, AToggleTellsItsOldListenerOfASetAndItsNewOneOfClicks)
{
    SceneObject* object = Spawn(R"({"Template": "ui/templates/Toggle.json"})");
    std::vector<bool> first, second;
    object->GetComponent<ToggleButton2>()->Set("Music", false, [&](bool i_IsOn) { first.push_back(i_IsOn); });
    // The change from false to true is told to the listener that was there before the call. The
    // new listener first hears of the click, which turns the toggle off.
    object->GetComponent<ToggleButton2>()->Set("Music", true, [&](bool i_IsOn) { second.push_back(i_IsOn); });
    EXPECT_TRUE(object->FindDescendant("On")->IsActiveSelf());
    object->GetComponent<BasicButton>()->OnPointerClick({});
    EXPECT_THAT(first, ElementsAre(true));
    EXPECT_THAT(second, ElementsAre(false));
    EXPECT_FALSE(object->FindDescendant("On")->IsActiveSelf());
}

/*
 * Runs the animators, the dots, the interface scaler and the position animation in a stepped world
 * and reads the resulting transforms. Objects are spawned from JSON that sets the fields a case is
 * about and leaves the others at their defaults. Time passes through Step and RunFor, so expected
 * values follow from the seconds run.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/loop/GameManager.h"
#include "framework/widgets/animators/Mover.h"
#include "framework/widgets/animators/Scaler.h"
#include "framework/widgets/position/PositionAnimation.h"
#include "support/WorldTest.h"

using namespace SelvorSDKSlim;
using Widgets = WorldTest;

TEST_F(Widgets, AnAnimatorStartsAtItsPhaseStopsAtItsEndAndResetsToItsStart)
{
    auto* scaler = Spawn(R"({"Scaler": {"FinalScale": 3, "StartTime": 0.5}})")->GetComponent<Scaler>();
    scaler->StartAnimation();
    // The start time is a phase: half of the way from 1 to 3 is 2, and it shows at once, before
    // any step.
    EXPECT_FLOAT_EQ(scaler->GetTransform()->LocalScale().x, 2.0f);
    scaler->StopAnimation();
    EXPECT_FLOAT_EQ(scaler->GetTransform()->LocalScale().x, 3.0f);
    scaler->ResetValues();
    EXPECT_FLOAT_EQ(scaler->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(Widgets, OnlyAnAnimatorWithASparedIdPlaysThroughAGameReset)
{
    RavixSDK::GameManager* game = RavixSDK::GameManager::Instance();
    // The reset spares this ID. Both objects have played for half a second by then, so one goes on
    // to 3 while the other is put back to 1 and stays there.
    const SceneObject* spared = Spawn(R"({"Scaler": {"PlayWhenEnabled": true, "FinalScale": 3, "Id": -90}})");
    const SceneObject* plain =
        Spawn(R"({"Scaler": {"PlayWhenEnabled": true, "FinalScale": 3, "UsePresetTweenId": true}})");
    RunFor(0.5f);
    game->ResetGame();
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(spared->GetTransform()->LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(plain->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(Widgets, DotsStartInTurnUntilTheirTweenerIsDisabled)
{
    SceneObject* row = Spawn(R"({"DotsTweener": {"m_Movers": ["A", "B", "C"]},
        "Children": [{"Name": "A", "Mover": {}}, {"Name": "B", "Mover": {}}, {"Name": "C", "Mover": {}}]})");
    RunFor(0.3f);
    // The tweener is the row's last component. Disabling it keeps C from starting but doesn't stop
    // A and B, which are under way.
    row->Components().back()->SetEnabled(false);
    RunFor(0.3f);
    std::vector<bool> playing;
    for (const Mover* mover : row->GetComponentsInChildren<Mover>())
        playing.push_back(mover->IsPlaying());
    EXPECT_EQ(playing, std::vector({true, true, false}));
}

TEST_F(Widgets, TheUiScalerBlendsFromWidthToHeightWithTheAspect)
{
    Spawn(R"({"Camera": {}})");
    auto* scaler =
        Spawn(R"({"RectTransform": {}, "CanvasScaler": {}, "DynamicUiScaler": {}})")->GetComponent<CanvasScaler>();
    // The width over the fixed height of 1000 is the aspect. At 0.4 the width alone counts, at 0.9
    // the height alone, and 0.512 and 0.656 lie a quarter and three quarters of the way between.
    for (const auto& [width, match] : {std::pair(400, 0.0f), {512, 0.25f}, {656, 0.75f}, {900, 1.0f}})
    {
        Screen::SetSize({width, 1000});
        Step();
        EXPECT_NEAR(scaler->MatchWidthOrHeight(), match, 0.005f) << width;
    }
}

TEST_F(Widgets, APositionAnimationIsWhereItsModeSays)
{
    // Every object starts at x = 5. A relative move adds its default offset of 1, so it ends at 6
    // and is at 5.5 halfway when linear. With RelativePosition off, 1 is the place itself. The
    // curve swings to both sides of the start, and an initial position determined on play is added
    // to it: 5 + 2 = 7.
    const struct
    {
        const char* Parameters;
        float Seconds, X;
    } cases[] = {
        {R"("AnimatePositionDuration": 0)", 0.0f, 6.0f},
        {R"("AnimatePositionDuration": 1, "AnimatePositionTween": "Linear")", 0.5f, 5.5f},
        {R"("Mode": "ToDestination", "RelativePosition": false)", 0.5f, 1.0f},
        {R"("Mode": "AlongCurve", "AnimateX": true, "AnimatePositionDuration": 1)", 0.3f, 6.0f},
        {R"("Mode": "AlongCurve", "AnimateX": true, "AnimatePositionDuration": 1)", 0.6f, 4.0f},
        {R"("Mode": "AlongCurve", "AnimateX": true, "Space": "Self")", 0.5f, 5.0f},
        {R"("DeterminePositionsOnPlay": true, "InitialPosition": [2, 0, 0])", 0.0f, 7.0f},
    };
    for (const auto& each : cases)
    {
        // Doubled braces are literal ones for fmt, and the single empty pair takes the parameters
        // of the case.
        SceneObject* object = Spawn(fmt::format(R"({{"Transform": {{"Position": [5, 0, 0]}},
            "PositionAnimation": {{"m_Parameters": {{"AnimatePositionTarget": ".", {}}}}}}})",
                                                each.Parameters));
        Step();
        object->GetComponent<PositionAnimation>()->Play();
        RunFor(each.Seconds);
        EXPECT_NEAR(object->GetTransform()->Position().x, each.X, 0.03f) << each.Parameters;
    }
}

/*
 * Checks the geometry and timing of trails, drawn lines and a prop's kickback. The trail tests
 * feed in knots or a moving hand frame by frame and read the segments that come out. The other two
 * spawn small JSON objects and compare the points of a line or the height of a prop, the latter
 * moved by impulse events.
 */
#include "engine/render/flat/LineRenderer.h"
#include "framework/events/EventManager.h"
#include "presentation/trails/Trail.h"
#include "support/WorldTest.h"

using namespace Ravix::Game::Helpers;
using Ravix::Game::Managers::EventManager;
using EffectsTest = WorldTest;

TEST_F(EffectsTest, ATrailIsCutIntoItsQuadsUnlessThereIsNothingToCut)
{
    struct Case
    {
        float Travel;
        int Quads;
        size_t Segments;
    };
    // N quads need N + 1 segments, hence 33 for 32. The arc keeps the last 2 units of travel, so
    // of 4 units half the quads remain, giving 16 + 1 = 17. With no quads just the two ends are
    // left, and with no travel a single segment.
    for (const auto [travel, quads, segments] : {Case{2, 32, 33}, {4, 32, 17}, {2, 0, 2}, {0, 32, 1}})
    {
        TrailArc arc;
        arc.Start(quads);
        // Five knots, a quarter of the travel apart.
        for (int knot = 0; knot <= 4; ++knot)
        {
            const Vector3 point = Forward * travel * static_cast<float>(knot) / 4.0f;
            arc.Update({point, point + Up}, quads, 2.0f, 1.0f);
        }
        ASSERT_EQ(arc.Output().size(), segments);
        // The front is the tail of the trail: after 4 units it lies at 4 - 2 = 2, after 2 or fewer
        // at the start. The back is the newest knot.
        EXPECT_NEAR(arc.Output().front().PointA().z, std::max(travel - 2, 0.0f), 1e-5f);
        EXPECT_EQ(arc.Output().back().PointB(), Vector3(0, 1, travel));
    }
}

TEST_F(EffectsTest, ATrailRoundsOffAFastSwingAndShrinksAwayWhenItStops)
{
    Transform* hand = SceneObject::Create()->GetTransform();
    Trail trail;
    trail.OnCreated(hand);
    trail.Start(nullptr);
    // The hand moves on a circle of radius 1 around the origin. Update comes last in the loop, so
    // that the trail samples the pose of the current frame.
    const auto swing = [&](int i_Frames, float i_Degrees) {
        for (int frame = 0; frame < i_Frames; ++frame)
        {
            Step();
            hand->Rotate(Up, i_Degrees);
            hand->SetPosition(hand->Right());
            trail.Update();
        }
    };

    // Straight lines between the knots would cut 4 cm inside the circle.
    swing(8, 30);
    // The trail's inner point lies at radius 1.25. Between knots 30 degrees apart a straight line
    // would dip by 1.25 * (1 - cos 15°), about 0.043, far more than the tolerance allows.
    for (const Segment& segment : trail.Segments())
        EXPECT_NEAR(Length(segment.PointA()), 1.25f, 0.005f);

    const size_t whole = trail.Segments().size();
    trail.Stop();
    // The hand stands still from here on, so what changes comes from the stop: the trail fades and
    // also loses segments, and after ten frames it is gone.
    swing(5, 0);
    EXPECT_NEAR(trail.Visibility(), 0.44f, 0.01f);
    EXPECT_LT(trail.Segments().size(), whole * 2 / 3);
    swing(5, 0);
    EXPECT_EQ(trail.Visibility(), 0);
}

TEST_F(EffectsTest, ArcsAndCirclesLieInThePlaneOfTheirAxis)
{
    // Each text leaves its object open, and the format below closes it. Two segments of an arc
    // make three points, none makes one point and a negative count makes no points at all. The
    // circle repeats its first point to close itself. The 0.1 is an offset along the axis.
    const std::pair<const char*, std::vector<Vector3>> shapes[] = {
        {R"("LineRendererArc": {"m_SegmentCount": 2)", {{-5, 0.1f, 0}, {0, 0.1f, 5}, {5, 0.1f, 0}}},
        {R"("LineRendererArc": {"m_SegmentCount": 0, "m_Axis": "X")", {{0.1f, -5, 0}}},
        {R"("LineRendererArc": {"m_SegmentCount": -3)", {}},
        {R"("LineRendererCircle": {"m_SegmentCount": 4, "m_Axis": "Z", "m_VerticalRadius": 2)",
         {{10, 0, 0.1f}, {0, 2, 0.1f}, {-10, 0, 0.1f}, {0, -2, 0.1f}, {10, 0, 0.1f}}}};
    for (const auto& [shape, points] : shapes)
    {
        const auto* line = Spawn(fmt::format(R"({{"LineRenderer": {{}}, {}, "m_LineRenderer": ".",
                                                 "m_RedrawOnValueChange": true}}}})",
                                             shape))
                               ->GetComponent<LineRenderer>();
        // An assertion and not an expectation, because the loop below indexes both lists by the
        // same count.
        ASSERT_EQ(line->Positions().size(), points.size()) << shape;
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(Distance(line->Positions()[i], points[i]), 1e-4f) << shape;
    }
}

TEST_F(EffectsTest, APropKicksBackFromItsRestPoseAndReturnsToIt)
{
    SceneObject* prop = Spawn(R"({"Transform": {"Position": [0, 1, 0]}, "PunchImpulseResponder": {"m_Kickbacks": [
        {}, {"m_Target": ".", "m_Position": {"m_Power": {"m_Y": {"Min": 1, "Max": 1}}, "Duration": 0.5}}]}})");
    // The empty first entry has no target and is reported; the second one has to work all the
    // same.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Is Null"});
    const auto height = [prop] { return prop->GetTransform()->Position().y; };

    EventManager::ObjectImpulseEvent::Trigger(2);
    EXPECT_TRUE(RunUntil([&] { return height() > 2.5f; }, 0.2f));
    // This impulse arrives while the prop is still in the air. Taking the current height for the
    // rest pose would leave the prop too high once the 0.5 s are over.
    EventManager::ObjectImpulseEvent::Trigger(2);
    RunFor(0.6f);
    EXPECT_NEAR(height(), 1, 1e-5f);

    EventManager::ObjectImpulseEvent::Trigger(2);
    Step(2);
    // Switching the prop off in the middle of a kick puts it back at rest, and an impulse that
    // arrives while it is off must not move it.
    prop->SetActive(false);
    EventManager::ObjectImpulseEvent::Trigger(2);
    Step(2);
    EXPECT_EQ(height(), 1);
}

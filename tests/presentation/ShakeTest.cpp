/*
 * Checks how strong shakes are over time, both as single ShakeSystem objects and as layers in a
 * TransformShakeSustain. The tests advance them in steps of 0.01 s through Run and read their
 * weights or offsets at moments just before and after a change is due.
 */
#include "engine/scene/assets/ContentFile.h"
#include "presentation/shake/TTransformShake.h"
#include "support/WorldTest.h"

using namespace Ravix::Game::Cameras::TransformShake;

namespace
{
class ShakeTest : public WorldTest
{
protected:
    // Works for a single shake and for the layered set alike, since both have an Update that takes
    // the pivot.
    template <class Shake>
    void Run(Shake& io_Shake, int i_Hundredths)
    {
        for (int i = 0; i < i_Hundredths; ++i)
        {
            Step(1, 0.01f);
            io_Shake.Update(*m_Pivot);
        }
    }

    Transform* m_Pivot = SceneObject::Create()->GetTransform();
    ShakeEffect m_Effect{1.0f, 7.3f};
};
}

TEST_F(ShakeTest, ABurstHoldsThenFallsEvenlyAndEnds)
{
    // Holds for 0.2 s and fades for 0.5 s. At 0.19 s the weight is still full, at 0.45 s half the
    // fade is done, and at 0.71 s the burst is over.
    ShakeSystem burst = ShakeSystem::Burst(0.2f, 0.5f, m_Effect);
    Run(burst, 19);
    EXPECT_EQ(burst.WeightPosition(), 1);
    Run(burst, 26);
    EXPECT_NEAR(burst.WeightRotation(), 0.5f, 0.03f);
    EXPECT_FALSE(burst.IsComplete());
    Run(burst, 26);
    EXPECT_TRUE(burst.IsComplete());
}

TEST_F(ShakeTest, ASustainedShakeRisesStaysAndIsReplacedOrRemovedByItsLayer)
{
    // A delay of 0.1 s and a rise of 0.4 s: at 0.3 s the weight is (0.3 - 0.1) / 0.4 = 0.5.
    ShakeSystem rising = ShakeSystem::Sustain(0, 0.1f, 0.4f, m_Effect);
    Run(rising, 30);
    EXPECT_NEAR(rising.WeightPosition(), 0.5f, 0.03f);

    TransformShakeSustain shakes;
    shakes.AddSustain(1, 0, 0, m_Effect);
    // Nothing is on layer 2, so this must leave the shake on layer 1 alone.
    shakes.RemoveSustain(2, 0, 0);
    Run(shakes, 300);
    EXPECT_NE(shakes.AdditivePosition(), Zero);

    // The same layer again replaces its shake. Had it been stacked, the one removal below would
    // leave the other shaking.
    shakes.AddSustain(1, 0, 0, m_Effect);
    shakes.RemoveSustain(1, 0.1f, 0);
    // The removal waits 0.1 s: the shake is still there at 0.09 s and gone at 0.11 s.
    Run(shakes, 9);
    EXPECT_NE(shakes.AdditivePosition(), Zero);
    Run(shakes, 2);
    EXPECT_EQ(shakes.AdditivePosition(), Zero);
}

TEST_F(ShakeTest, AnEffectWithNoRadiusShakesInFullAtItsSource)
{
    ShakeEffect effect;
    ContentFile file("test.json");
    // At its source the distance is 0 as well, and 0 / 0 would turn the offset into a NaN, which
    // the finite check in the loop would catch.
    Codec<ShakeEffect>::Load(effect, DataReader(*Json::Parse(R"({"m_Roughness": 7.3, "m_Radius": 0})"), file));
    ShakeSystem burst = ShakeSystem::Burst(0.1f, 0, effect);
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i)
    {
        Run(burst, 1);
        ASSERT_TRUE(std::isfinite(Length(burst.ValuePosition())));
        // The largest offset counts, as a shake can pass close to zero in any one frame.
        largest = std::max(largest, Length(burst.ValuePosition()));
    }
    EXPECT_GT(largest, 0.01f);
}

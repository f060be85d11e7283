#pragma once

#include "animation/AnimationController.h"
#include "support/AnimationTest.h"

using namespace Ravix::Animation::AnimationSystem;

/// A model whose own controller holds the head and the foot at 0, stepped at 20 frames a second.
class AnimatedFighterTest : public AnimationTest
{
protected:
    struct Character : TAnimatedCharacter
    {
        Ravix::Commands::TimeMode GetTime() const override { return Clock; }

        Ravix::Commands::TimeMode Clock;
    };

    static constexpr eBlendMode Blend = eBlendMode::Blend;

    AnimatedFighterTest()
    {
        Still(0);
        SpawnModel(R"("AnimationController": {}, "Animator": {"m_Controller":
            {"$type": "StateMachineController", "Parameters": {"Phase-1": 0.5}, "States": [{"Clip": "Still0.json"}]}})");
        m_Controller = m_Animator->GetComponent<AnimationController>();
        m_Controller->Initialize(m_Character);
    }

    /// Steps a hair more than 0.05 s each, so that a moment worked out by hand never lands a frame late.
    void Frames(int i_Count) { Step(i_Count, 0.050001f); }

    /// Steps one frame for each value, and expects the head there.
    void ExpectHead(std::initializer_list<float> i_Values)
    {
        for (const float& value : i_Values)
        {
            Frames(1);
            EXPECT_NEAR(Head(), value, 0.01f) << "frame " << &value - i_Values.begin() + 1;
        }
    }

    GesturesOutput& Gestures() { return *m_Controller->Gestures(); }
    StateOutput& States() { return *m_Controller->States(); }
    int NodeCount() { return m_Controller->GetAnimationSystem().Graph()->NodeCount(); }

    Character* m_Character = Make<Character>();
    Handle<AnimationController> m_Controller;
};

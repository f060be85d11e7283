#pragma once

#include "animation/data/TAnimConfig.h"
#include "engine/core/Enum.h"

#include <algorithm>

namespace Ravix::Animation::AnimationSystem
{
enum class eGestureType
{
    Default, ///< Fades out and leaves at its duration.
    Held     ///< Stays until it is stopped.
};
BOOST_DESCRIBE_ENUM(eGestureType, Default, Held)

/// A gesture's timing. It always plays at full weight, and its fades never exceed its duration.
class GestureConfig final : public TAnimConfig
{
public:
    static void Describe(Fields<GestureConfig>& i_Fields);

    GestureConfig() = default;
    GestureConfig(float i_DelayIn, float i_Duration, float i_Speed, bool i_RootMotion, float i_TransitionIn,
                  float i_TransitionOut, eGestureType i_GestureType = eGestureType::Default);

    float Weight() const override { return 1.0f; }
    void SetWeight(float) override {}
    float TransitionIn() const override { return std::min(BaseTransitionIn(), Duration()); }
    float TransitionOut() const override { return std::min(BaseTransitionOut(), Duration()); }
    float BaseTransitionIn() const { return TAnimConfig::TransitionIn(); }
    float BaseTransitionOut() const { return TAnimConfig::TransitionOut(); }
    eGestureType GestureType() const { return m_GestureType; }

private:
    eGestureType m_GestureType = eGestureType::Default;
};
}

#pragma once

#include "engine/core/WorldLocal.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
/// Measures how long a level was played, for analytics.
class PlayTimeProvider : public Component
{
public:
    /// Ahead of analytics, which then reads the time of the level that has just ended.
    static constexpr int ExecutionOrder = -1;

    /// Whole seconds of game time.
    static int Playtime() { return *s_Playtime; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void start();
    void stop();

    static inline WorldLocal<int> s_Playtime;

    float m_StartTime = 0.0f;
    float m_FinishTime = 0.0f;
};
}

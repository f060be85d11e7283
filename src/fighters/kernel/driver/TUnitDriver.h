#pragma once

#include "engine/core/OrderedMap.h"
#include "fighters/kernel/TUnit.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// What drivers share: the factors by which actions lighten gravity.
class TUnitDriver : public TUnit, public IUnitDriver
{
public:
    /// A fighter has to be in the air for longer than both before touching the ground counts as a landing.
    static constexpr float COYOTE_TIME = 0.3f;
    static constexpr int COYOTE_FRAMES = 2;

    float GravityInfluence() const final
    {
        float smallest = 1.0f;
        for (const auto& [key, influence] : m_GravityInfluence)
            smallest = std::min(smallest, influence);
        return smallest;
    }

    void SetGravityInfluence(int i_Key, float i_Influence) final { m_GravityInfluence.Set(i_Key, i_Influence); }
    void RemoveGravityInfluence(int i_Key) final { m_GravityInfluence.Remove(i_Key); }

private:
    OrderedMap<int, float> m_GravityInfluence;
};
}

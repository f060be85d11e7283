#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

/// Owns the world's tweens and advances them in the order in which they were made.
class TweenPlayer final : public System
{
public:
    static TweenPlayer& Get() { return World::Get<TweenPlayer>(); }

    void Run(ePhase i_Phase) override;

    TweenState& Add();
    /// Visits the live tweens, leaving out those that the visit itself makes.
    void ForEach(FunctionRef<void(TweenState&)> i_Visit);

private:
    void advance(eTweenUpdate i_Update);
    void dropEnded();

    std::vector<std::unique_ptr<TweenState>> m_Tweens;
};

/*
 * Declares the units that place the model and drive its animator. The base resets the pose on each
 * update, and the derived unit runs that first before it smooths the speed.
 */
#pragma once

#include "fighters/kernel/KernelData.h"
#include "fighters/kernel/TUnit.h"
#include "framework/smoothing/AnimFloat.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Keeps the model at its authored pose.
class TUnitAnim : public TUnit, public IUnitAnim
{
public:
    static void Describe(Fields<TUnitAnim>& i_Fields);

    void OnUpdate() override;

    Transform* Model() const override;
    // Needs a fighter, so the unit must have been started or enabled before this or Model() is
    // called.
    AnimationController* GetAnimator() const override { return Character()->GetAnimationController(); }
    const Datas::ModelPositionData& GetModelPositionData() const override { return OrDefaults(m_ModelPositionData); }

    void ApplyModelPosition() override;
    void ApplyModelRotation() override;
    void ApplyModelScale() override;

private:
    Handle<Datas::ModelPositionData> m_ModelPositionData;
};

/// Also feeds the animator's "Speed": 0 when standing, and 1 at full speed.
class UnitAnimBasic final : public TUnitAnim
{
public:
    void OnStartup(TCharacter* i_Character) override;
    void OnUpdate() override;

private:
    float groundSpeedShare() const;

    // Carried from frame to frame, so the animator sees gradual changes.
    AnimFloat m_Speed;
};
}

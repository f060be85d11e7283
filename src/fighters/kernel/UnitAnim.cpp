/*
 * Writes the authored pose to the model every frame, then feeds the animator a smoothed speed. The
 * pose comes from the asset or its defaults, and the speed from the driver's velocity measured
 * against the motion unit's full speed.
 */
#include "fighters/kernel/UnitAnim.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "framework/utils/StaticString.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
void TUnitAnim::Describe(Fields<TUnitAnim>& i_Fields)
{
    i_Fields.Add("m_ModelPositionData", &TUnitAnim::m_ModelPositionData);
}

void TUnitAnim::OnUpdate()
{
    ApplyModelPosition();
    ApplyModelRotation();
    ApplyModelScale();
}

Transform* TUnitAnim::Model() const
{
    return GetAnimator() ? GetAnimator()->GetTransform() : nullptr;
}

void TUnitAnim::ApplyModelPosition()
{
    if (Transform* model = Model())
        model->SetLocalPosition(GetModelPositionData().Position);
}

void TUnitAnim::ApplyModelRotation()
{
    if (Transform* model = Model())
        model->SetLocalEulerAngles(GetModelPositionData().Rotation);
}

void TUnitAnim::ApplyModelScale()
{
    if (Transform* model = Model())
        model->SetLocalScale(GetModelPositionData().Scale);
}

void UnitAnimBasic::OnStartup(TCharacter* i_Character)
{
    TUnitAnim::OnStartup(i_Character);
    m_Speed = AnimFloat(0.0f, GetModelPositionData().SmoothTime);
}

void UnitAnimBasic::OnUpdate()
{
    TUnitAnim::OnUpdate();
    AnimationController* controller = GetAnimator();
    // The pose has been applied by now, so an inactive model still keeps its place; only the speed
    // update is skipped.
    if (!controller || !controller->GetAnimator() || !controller->GetSceneObject()->IsActiveInHierarchy())
        return;

    // The animator follows the fighter's choice of clock.
    const bool isUnscaled = Character()->GetTime().Clock() == eClock::Unscaled;
    controller->SetUpdateMode(isUnscaled ? Animator::eUpdateMode::UnscaledTime : Animator::eUpdateMode::Normal);
    m_Speed.UpdateWithDelta(groundSpeedShare(), DeltaTime());
    controller->GetAnimator()->SetFloat(Utils::StaticString::AP_Speed, m_Speed.Current());
}

float UnitAnimBasic::groundSpeedShare() const
{
    const IUnitMotion* motion = MotionOf(Character());
    const IUnitDriver* driver = DriverOf(Character());
    // A full speed of 0 or less reports standing, which also avoids dividing by zero.
    if (!motion || !driver || motion->GetMotionData().Speed <= 0.0f)
        return 0.0f;
    // The share is not capped: moving at 3 with a full speed of 2 gives 1.5.
    return Length(Flattened(driver->LocalMoveDirection())) / motion->GetMotionData().Speed;
}
}

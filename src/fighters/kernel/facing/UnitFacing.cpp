/*
 * Turns the fighter about the vertical towards one chosen direction each frame. Finished layers
 * are removed first; the first remaining layer then decides, or the direction of movement if there
 * is none. The turn is smoothed by the motion data's rotation speed and blended with the clip's
 * root rotation. Callers hold layers by key and must keep the key that a setter returns.
 */
#include "fighters/kernel/facing/UnitFacing.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "fighters/kernel/KernelData.h"
#include "framework/utils/ProjectUtils.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
void TUnitFacing::OnUpdate()
{
    if (!Character()->IsAlive())
        return;

    // Every layer is updated, not just the leading one, so a layer can time out while it waits
    // behind another.
    for (auto layer = m_Layers.begin(); layer != m_Layers.end();)
        layer = layer->second.OnUpdate(*this) ? m_Layers.erase(layer) : std::next(layer);
    m_FaceDirection = m_Layers.empty() ? GetDefaultDirection() : m_Layers.begin()->second.Direction();

    Transform& transform = *MyTransform();
    const Vector3 level = Flattened(m_FaceDirection);
    // A direction straight up or down has no level part, so the fighter keeps its rotation.
    const Quaternion target = IsNearZero(level) ? transform.Rotation() : LookRotation(level);
    // Measured before this frame's turn is applied.
    m_PivotSpeed = SignedAngle(transform.Forward(), target * Forward, Up);

    Quaternion rotation = turnTowards(target);
    // A weight of 0 keeps the smoothed turn and 1 takes the clip's rotation.
    if (const AnimationController* animation = Character()->GetAnimationController())
        rotation = Lerp(rotation, transform.Rotation() * animation->RootMotionDeltaRotation(),
                        animation->GetRootMotionRotation());
    transform.SetRotation(rotation);
}

Quaternion TUnitFacing::turnTowards(const Quaternion& i_Target)
{
    const IUnitMotion* motion = MotionOf(Character());
    // Without a motion unit the speed is 0, which means no turning of its own.
    const float degreesASecond = motion ? motion->GetMotionData().RotationSpeed : 0.0f;
    if (degreesASecond < 0.0f)
        return i_Target;
    if (degreesASecond == 0.0f)
        return MyTransform()->Rotation();
    // The rotation speed becomes a smoothing time: 1800 degrees a second gives 360 / 1800 = 0.2
    // seconds. The velocity is kept between frames for the damping to continue.
    return Utils::ProjectUtils::SmoothDamp(MyTransform()->Rotation(), i_Target, m_RotationVelocity,
                                           360.0f / degreesASecond, DeltaTime());
}

Vector3 TUnitFacing::LocalTargetFaceDirection() const
{
    return MyTransform()->InverseTransformDirection(m_FaceDirection);
}

int TUnitFacing::SetLayerDirection(int i_Key, const Vector3& i_Direction, bool i_AutoDestroyOnReach)
{
    // A request that is already met makes no layer, so the returned key may belong to none.
    if (i_AutoDestroyOnReach && !m_Layers.contains(i_Key) && FacingLayer::IsReached(*this, i_Direction))
        return i_Key;
    auto& [key, layer] = requireLayer(i_Key, i_AutoDestroyOnReach, FacingLayer::NoTimeout);
    layer.SetDirection(i_Direction);
    return key;
}

int TUnitFacing::SetLayerDirection(int i_Key, const Vector3& i_Direction, float i_AutoDestroyOnTimeout)
{
    auto& [key, layer] = requireLayer(i_Key, false, i_AutoDestroyOnTimeout);
    layer.SetDirection(i_Direction);
    return key;
}

int TUnitFacing::SetLayerTarget(int i_Key, Transform* i_Target)
{
    auto& [key, layer] = requireLayer(i_Key, false, FacingLayer::NoTimeout);
    // The direction follows the target from the layer's next update; a new layer holds the
    // fighter's forward until then.
    layer.SetTarget(i_Target);
    return key;
}

auto TUnitFacing::requireLayer(int i_Key, bool i_AutoDestroyOnReach, float i_AutoDestroyOnTimeout)
    -> Layers::value_type&
{
    // An unknown key is replaced by a new one, as happens when its layer has ended.
    const int key = m_Layers.contains(i_Key) ? i_Key : IntegerCounter::Generate();
    // An existing layer keeps its reach flag, timeout and start time; the arguments count only
    // when one is made.
    return *m_Layers.try_emplace(key, *this, i_AutoDestroyOnReach, i_AutoDestroyOnTimeout).first;
}

void UnitFacingPivot::Describe(Fields<UnitFacingPivot>& i_Fields)
{
    i_Fields.Add("m_DirectionFrom", &UnitFacingPivot::m_DirectionFrom);
}

Vector3 UnitFacingPivot::GetDefaultDirection() const
{
    const Vector3 direction = Flattened(velocity());
    // At a near standstill the velocity gives no useful heading, so the facing direction is used.
    // A missing unit ends up here too, through a velocity of zero.
    return Length(direction) > EPSILON_SPEED ? direction : WorldFaceDirection();
}

Vector3 UnitFacingPivot::velocity() const
{
    if (m_DirectionFrom == eDirectionFrom::DriverDirection)
        return DriverOf(Character()) ? DriverOf(Character())->WorldMoveDirection() : Zero;
    return MotionOf(Character()) ? MotionOf(Character())->MoveDirection() : Zero;
}
}

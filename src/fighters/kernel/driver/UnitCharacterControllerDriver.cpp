/*
 * Turns the motion unit's wish into one controller move a frame. OnUpdate() first settles the
 * vertical speed from the last move's result, then blends the walking step with root motion and
 * adds queued translation. OnFixedUpdate() applies the capsule's shape and keeps its foot in place
 * when the height changes. Ground contact is stamped with time and frame, which tells a landing
 * from a brief loss of contact.
 */
#include "fighters/kernel/driver/UnitCharacterControllerDriver.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "fighters/kernel/driver/CharacterControllerCollisionComponent.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
void UnitCharacterControllerDriver::Describe(Fields<UnitCharacterControllerDriver>& i_Fields)
{
    i_Fields.Add("m_ControllerData", &UnitCharacterControllerDriver::m_ControllerData);
}

void UnitCharacterControllerDriver::OnStartup(TCharacter* i_Character)
{
    TUnitDriver::OnStartup(i_Character);
    m_Controller = i_Character->GetComponent<CharacterController>();
    // A controller already on the object keeps its own settings only until the updates below apply
    // the data.
    if (!m_Controller)
    {
        m_Controller = i_Character->GetSceneObject()->AddComponent<CharacterController>();
        applyShape();
        applyWalkSettings();
    }
    m_CollisionHelper = CharacterControllerCollisionComponent::Register(
        *i_Character, {this, &UnitCharacterControllerDriver::OnControllerColliderHit});
}

void UnitCharacterControllerDriver::OnEnabled(TCharacter* i_Character)
{
    TUnitDriver::OnEnabled(i_Character);
    // Starts the air time afresh, so time spent disabled does not count towards a landing.
    stampGround();
}

void UnitCharacterControllerDriver::OnUpdate()
{
    const IUnitMotion* motion = MotionOf(Character());
    // Without a motion unit there is no gravity data, so nothing moves and queued translation goes
    // on waiting.
    if (Character()->IsDead() || !m_Controller || !motion)
        return;

    m_FloorNormal.UpdateWithDelta(DeltaTime());
    applyWalkSettings();
    updateGravity(motion->GetMotionData());

    Vector3 step = motionStep(*motion);
    // A weight of 0 keeps the motion unit's step and 1 takes the clip's. Gravity and queued
    // translation are added after the blend, so root motion does not replace them.
    if (const AnimationController* animation = Character()->GetAnimationController())
        step = Lerp(step, animation->RootMotionDeltaPosition(), animation->GetRootMotionPosition());
    if (m_FrameSlideFromCharacter >= Time::Frame() - 1)
        step += m_SlideFromCharacter * (motion->GetMotionData().Speed * DeltaTime());
    // Consume() empties the queue, so each amount is applied once.
    m_Controller->Move(step + Up * (m_VerticalSpeed * DeltaTime()) + m_AddTranslation.Consume());
}

void UnitCharacterControllerDriver::OnFixedUpdate()
{
    if (Character()->IsDead() || !m_Controller)
        return;

    // Must run before applyShape(), which would make the heights equal. Shrinking from 1.81 to
    // 1.41 about the same centre lifts the capsule's foot by 0.2, so the fighter goes down by 0.2.
    // Growth gives a negative value and moves it up.
    if (const float shrinkage = m_Controller->Height() - data().Height; shrinkage != 0.0f)
    {
        MyTransform()->SetLocalPosition(MyTransform()->LocalPosition() + Down * (shrinkage / 2.0f));
        if (IUnitAnim* anim = Character()->GetKernel()->Anim())
            anim->ApplyModelPosition();
    }
    applyShape();
}

Vector3 UnitCharacterControllerDriver::LocalMoveDirection() const
{
    return MyTransform()->InverseTransformDirection(WorldMoveDirection());
}

bool UnitCharacterControllerDriver::IsGrounded() const
{
    return m_Controller && m_Controller->IsGrounded() && m_FrameSlideFromCharacter < Time::Frame();
}

void UnitCharacterControllerDriver::SetPosition(const Vector3& i_Position)
{
    MyTransform()->SetPosition(i_Position + Up * (data().Height / 2.0f));
}

void UnitCharacterControllerDriver::applyShape()
{
    m_Controller->SetHeight(data().Height);
    m_Controller->SetRadius(data().Radius);
    m_Controller->SetCenter(data().Center);
}

void UnitCharacterControllerDriver::applyWalkSettings()
{
    m_Controller->SetSkinWidth(data().SkinWidth);
    m_Controller->SetSlopeLimit(data().MaxSlope);
    m_Controller->SetStepOffset(data().StepHeight);
}

void UnitCharacterControllerDriver::stampGround()
{
    m_GroundTime = CurrentTime();
    m_GroundFrame = Time::Frame();
}

void UnitCharacterControllerDriver::updateGravity(const Datas::MotionData& i_Motion)
{
    // A vertical velocity of exactly 0 counts as rising and takes the upward gravity.
    const bool isRising = m_Controller->Velocity().y >= 0.0f;
    const float gravity = (isRising ? i_Motion.GravityUpwards : i_Motion.GravityDownwards) * GravityInfluence();
    m_VerticalSpeed += gravity * DeltaTime();

    if (m_Controller->IsGrounded())
    {
        // Comes before the stamp and the clamp below, so the air time is still known and OnLand()
        // gets the speed of the impact.
        if (CurrentTime() - m_GroundTime > COYOTE_TIME && Time::Frame() - m_GroundFrame > COYOTE_FRAMES)
            Character()->OnLand(m_VerticalSpeed);
        stampGround();
        // Limits the fall speed built up on the ground: with gravity at -9.81, -12 becomes -9.81.
        // An upward speed passes unchanged, so a jump can start from the ground.
        m_VerticalSpeed = std::max(m_VerticalSpeed, gravity);
    }
    m_VerticalSpeed = std::max(m_VerticalSpeed, i_Motion.TerminalVelocity);
}

Vector3 UnitCharacterControllerDriver::motionStep(const IUnitMotion& i_Motion) const
{
    switch (i_Motion.MovementType())
    {
    case eMovementType::MoveToDirection:
        return i_Motion.MoveDirection() * DeltaTime();
    case eMovementType::MoveToPosition:
        // Only the heading comes from the direction; its length matters again in arrivalSpeed()
        // while the target is far.
        return Normalized(i_Motion.MoveDirection()) * (arrivalSpeed(i_Motion) * DeltaTime());
    case eMovementType::None:
        break;
    }
    return Zero;
}

float UnitCharacterControllerDriver::arrivalSpeed(const IUnitMotion& i_Motion) const
{
    const float distance = Distance(Flattened(MyTransform()->Position()), i_Motion.MovePosition());
    const float brakingDistance = std::max(data().Height, data().Radius * 2.0f);
    if (distance >= brakingDistance)
        return Length(i_Motion.MoveDirection());

    const float full = i_Motion.GetMotionData().Speed;
    // Slows down linearly towards a quarter of full speed, but not below 1. With speed 2 and a
    // braking distance of 1.81, a distance of 0.905 gives 1.5, and arrival gives 1.
    return Math::Lerp(full, std::max(full * 0.25f, 1.0f), 1.0f - distance / brakingDistance);
}
}

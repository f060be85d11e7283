#pragma once

#include "engine/physics/CharacterController.h"
#include "fighters/kernel/KernelData.h"
#include "fighters/kernel/driver/TUnitDriver.h"
#include "framework/smoothing/AnimVector3.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
class CharacterControllerCollisionComponent;

/// Distance that waits for the next move.
class DriverAdditionalTranslation
{
public:
    void Add(const Vector3& i_Amount) { m_Value += i_Amount; }
    Vector3 Consume() { return std::exchange(m_Value, Zero); }

private:
    Vector3 m_Value = Zero;
};

/// Adds up gravity, the motion unit's step or the clip's root motion, and what was queued, into one move of the
/// fighter's character controller a frame. Physics queries take up a changed transform by themselves.
class UnitCharacterControllerDriver final : public TUnitDriver
{
public:
    static void Describe(Fields<UnitCharacterControllerDriver>& i_Fields);

    void OnStartup(TCharacter* i_Character) override;
    void OnEnabled(TCharacter* i_Character) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Vector3 WorldMoveDirection() const override { return m_Controller ? m_Controller->Velocity() : Zero; }
    Vector3 LocalMoveDirection() const override;
    bool IsGrounded() const override;

    void SetPosition(const Vector3& i_Position) override;
    void SetRotation(const Quaternion& i_Rotation) override { MyTransform()->SetRotation(i_Rotation); }
    void SetScale(const Vector3& i_Scale) override { MyTransform()->SetLocalScale(i_Scale); }
    void AddPosition(const Vector3& i_Amount) override { m_AddTranslation.Add(i_Amount); }
    void AddRotation(const Quaternion& i_Amount) override { SetRotation(MyTransform()->Rotation() * i_Amount); }
    void AddScale(const Vector3& i_Amount) override { SetScale(MyTransform()->LocalScale() + i_Amount); }
    void ResetVerticalVelocity() override { m_VerticalSpeed = 0.0f; }

private:
    const Datas::CharacterControllerData& data() const { return OrDefaults(m_ControllerData); }
    void OnControllerColliderHit(const ControllerColliderHit& i_Hit) { m_FloorNormal.SetTarget(i_Hit.Normal); }

    void applyShape();
    void applyWalkSettings();
    void stampGround();
    void updateGravity(const Datas::MotionData& i_Motion);
    Vector3 motionStep(const IUnitMotion& i_Motion) const;
    float arrivalSpeed(const IUnitMotion& i_Motion) const;

    Handle<Datas::CharacterControllerData> m_ControllerData;

    Handle<CharacterController> m_Controller;
    float m_VerticalSpeed = 0.0f;
    AnimVector3 m_FloorNormal{Up, 0.05f};
    int m_GroundFrame = -100;
    float m_GroundTime = -100.0f;
    Handle<CharacterControllerCollisionComponent> m_CollisionHelper;
    DriverAdditionalTranslation m_AddTranslation;
    /// A push off another fighter, as a share of full speed, and the frame that set it. It lasts one frame more.
    Vector3 m_SlideFromCharacter = Zero;
    int m_FrameSlideFromCharacter = -1;
};
}

#pragma once

#include "engine/scene/Transform.h"
#include "fighters/character/CharacterTypes.h"

#include <array>

namespace Ravix::Game::Datas
{
class ModelPositionData;
class MotionData;
}

namespace Ravix::Game::Entities::Characters::Kernel
{
enum class eMovementType
{
    None,
    MoveToDirection,
    MoveToPosition
};

/// The hooks that a kernel calls on each of its units.
class IUnitCommon
{
public:
    virtual ~IUnitCommon() = default;

    virtual void OnStartup(TCharacter* i_Character) = 0;
    virtual void OnEnabled(TCharacter* i_Character) = 0;
    virtual void OnDisabled() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

/// Decides how the fighter wants to move. A request below the priority of the active one is ignored until a stop.
class IUnitMotion
{
public:
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool i_CanMove) = 0;
    virtual const Datas::MotionData& GetMotionData() const = 0;
    /// A velocity in world space.
    virtual const Vector3& MoveDirection() const = 0;
    virtual const Vector3& MovePosition() const = 0;
    virtual eMovementType MovementType() const = 0;
    virtual void SetMovementType(eMovementType i_Type) = 0;

    /// A push that overrides requests for the duration, and then fades out.
    virtual void SetMotionTransient(const Vector3& i_Direction, float i_Speed, float i_Duration, float i_Fade) = 0;
    /// Accelerates by one frame's worth, so it is asked every frame.
    virtual void MoveToDirection(const Vector3& i_Velocity, eSpace i_Space, int i_Priority) = 0;
    virtual void StopToDirection(int i_Priority) = 0;

protected:
    ~IUnitMotion() = default;
};

/// Moves the fighter through the world.
class IUnitDriver
{
public:
    /// The velocity that it really had.
    virtual Vector3 WorldMoveDirection() const = 0;
    virtual Vector3 LocalMoveDirection() const = 0;
    virtual bool IsGrounded() const = 0;
    /// The smallest of 1 and all the factors that are set.
    virtual float GravityInfluence() const = 0;

    /// Puts the fighter half its height above the point.
    virtual void SetPosition(const Vector3& i_Position) = 0;
    virtual void SetRotation(const Quaternion& i_Rotation) = 0;
    virtual void SetScale(const Vector3& i_Scale) = 0;
    /// Joins the next frame's move, so it collides.
    virtual void AddPosition(const Vector3& i_Amount) = 0;
    virtual void AddRotation(const Quaternion& i_Amount) = 0;
    virtual void AddScale(const Vector3& i_Amount) = 0;

    virtual void ResetVerticalVelocity() = 0;
    virtual void SetGravityInfluence(int i_Key, float i_Influence) = 0;
    virtual void RemoveGravityInfluence(int i_Key) = 0;

protected:
    ~IUnitDriver() = default;
};

/// Turns the fighter: as its oldest layer asks, or else the way it moves.
class IUnitFacing
{
public:
    virtual Vector3 WorldFaceDirection() const = 0;
    virtual Vector3 LocalFaceDirection() const = 0;
    virtual Vector3 WorldTargetFaceDirection() const = 0;
    virtual Vector3 LocalTargetFaceDirection() const = 0;
    /// Degrees left to turn, positive to the right.
    virtual float PivotSpeed() const = 0;

    virtual void DeleteLayer(int i_Key) = 0;
    /// These change the layer with the key, or make one when there is none, and return its key.
    virtual int SetLayerDirection(int i_Key, const Vector3& i_Direction, bool i_AutoDestroyOnReach) = 0;
    virtual int SetLayerDirection(int i_Key, const Vector3& i_Direction, float i_AutoDestroyOnTimeout) = 0;
    virtual int SetLayerTarget(int i_Key, Transform* i_Target) = 0;

protected:
    ~IUnitFacing() = default;
};

/// Keeps the model in its place, and tells its animator how fast the fighter goes.
class IUnitAnim
{
public:
    /// Null until the fighter is built.
    virtual Transform* Model() const = 0;
    virtual AnimationController* GetAnimator() const = 0;
    virtual const Datas::ModelPositionData& GetModelPositionData() const = 0;

    virtual void ApplyModelPosition() = 0;
    virtual void ApplyModelRotation() = 0;
    virtual void ApplyModelScale() = 0;

protected:
    ~IUnitAnim() = default;
};

/// The units that move a fighter. Any of them may be missing.
class ICharacterKernel
{
public:
    virtual IUnitMotion* Motion() const = 0;
    virtual IUnitDriver* Driver() const = 0;
    virtual IUnitFacing* Face() const = 0;
    virtual IUnitAnim* Anim() const = 0;

    virtual void OnStartup(TCharacter* i_Character) = 0;
    virtual void EnableKernel(TCharacter* i_Character) = 0;
    virtual void DisableKernel() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;

    /// The first unit that is a `T`, or null.
    template <class T>
    T* RequestSystem() const
    {
        for (IUnitCommon* unit : Systems())
            if (T* match = dynamic_cast<T*>(unit))
                return match;
        return nullptr;
    }

protected:
    /// In the order they run in: input, motion, driver, facing, animation.
    using Units = std::array<IUnitCommon*, 5>;

    ~ICharacterKernel() = default;
    virtual Units Systems() const = 0;
};

/// Null for no fighter, or one without that unit.
IUnitMotion* MotionOf(const TCharacter* i_Character);
IUnitDriver* DriverOf(const TCharacter* i_Character);
}

namespace Ravix::Game::Characters
{
using Entities::Characters::Kernel::DriverOf;
using Entities::Characters::Kernel::IUnitDriver;
using Entities::Characters::Kernel::IUnitMotion;
using Entities::Characters::Kernel::MotionOf;
}

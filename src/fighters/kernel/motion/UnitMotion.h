#pragma once

#include "fighters/kernel/KernelData.h"
#include "fighters/kernel/TUnit.h"
#include "fighters/kernel/motion/MotionTypes.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Settles movement requests by their priority into the velocity that the driver is to go at.
class TUnitMotion : public TUnit, public IUnitMotion
{
public:
    void OnUpdate() override;

    bool CanMove() const final { return m_CanMove; }
    void SetCanMove(bool i_CanMove) final { m_CanMove = i_CanMove; }
    eMovementType MovementType() const final { return m_MovementType; }
    void SetMovementType(eMovementType i_Type) final { m_MovementType = i_Type; }
    const Vector3& MoveDirection() const final { return m_MoveDirection; }
    const Vector3& MovePosition() const final { return m_MovePosition; }
    /// The move position follows.
    void SetMoveDirection(const Vector3& i_Velocity);

    void SetMotionTransient(const Vector3& i_Direction, float i_Speed, float i_Duration, float i_Fade) final;
    void MoveToDirection(const Vector3& i_Velocity, eSpace i_Space, int i_Priority) final;
    void StopToDirection(int i_Priority) final;

private:
    /// The motion type that is to answer a request; null when the request is refused.
    template <class T>
    T* UpdateMotionData(int i_Priority);

    eMovementType m_MovementType = eMovementType::None;
    MotionTransient m_Transient;
    std::unique_ptr<TMotionType> m_MotionType;
    Vector3 m_MoveDirection = Zero;
    Vector3 m_MovePosition = Zero;
    bool m_CanMove = true;
};

class UnitMotionController final : public TUnitMotion
{
public:
    static void Describe(Fields<UnitMotionController>& i_Fields);

    const Datas::MotionData& GetMotionData() const override { return OrDefaults(m_MotionData); }

private:
    Handle<Datas::MotionData> m_MotionData;
};
}

#pragma once

#include "fighters/kernel/facing/FacingLayer.h"

#include <map>

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Turns the fighter smoothly about the vertical, and gives way to a clip's root rotation.
class TUnitFacing : public TUnit, public IUnitFacing
{
public:
    static constexpr float EPSILON_SPEED = 0.1f;

    void OnUpdate() override;

    Vector3 WorldFaceDirection() const override { return MyTransform()->Forward(); }
    Vector3 LocalFaceDirection() const override { return Forward; }
    Vector3 WorldTargetFaceDirection() const override { return m_FaceDirection; }
    Vector3 LocalTargetFaceDirection() const override;
    float PivotSpeed() const override { return m_PivotSpeed; }

    void DeleteLayer(int i_Key) override { m_Layers.erase(i_Key); }
    int SetLayerDirection(int i_Key, const Vector3& i_Direction, bool i_AutoDestroyOnReach) override;
    int SetLayerDirection(int i_Key, const Vector3& i_Direction, float i_AutoDestroyOnTimeout) override;
    int SetLayerTarget(int i_Key, Transform* i_Target) override;

protected:
    /// Where to face when no layer asks.
    virtual Vector3 GetDefaultDirection() const = 0;

private:
    using Layers = std::map<int, FacingLayer>;

    Layers::value_type& requireLayer(int i_Key, bool i_AutoDestroyOnReach, float i_AutoDestroyOnTimeout);
    Quaternion turnTowards(const Quaternion& i_Target);

    Layers m_Layers; ///< Keys only rise, so the first is the oldest.
    Vector3 m_FaceDirection = Zero;
    float m_PivotSpeed = 0.0f;
    Quaternion m_RotationVelocity{0.0f, 0.0f, 0.0f, 0.0f};
};

/// Faces the way that the fighter wants to go, or really goes.
class UnitFacingPivot final : public TUnitFacing
{
public:
    enum class eDirectionFrom
    {
        MotionDirection,
        DriverDirection
    };
    BOOST_DESCRIBE_NESTED_ENUM(eDirectionFrom, MotionDirection, DriverDirection)

    static void Describe(Fields<UnitFacingPivot>& i_Fields);

private:
    Vector3 GetDefaultDirection() const override;
    Vector3 velocity() const;

    eDirectionFrom m_DirectionFrom = eDirectionFrom::MotionDirection;
};
}

#pragma once

#include "presentation/shake/ShakeSystem.h"

#include <vector>

namespace Ravix::Game::Cameras::TransformShake
{
class ITransformShake
{
public:
    virtual const Vector3& AdditivePosition() const = 0;
    virtual const Vector3& AdditiveRotation() const = 0;
    virtual void Update(const Transform& i_Shaken) = 0;

protected:
    ~ITransformShake() = default;
};

/// A set of running shakes, whose values add up.
class TTransformShake : public ITransformShake
{
public:
    const Vector3& AdditivePosition() const override { return m_AdditivePosition; }
    const Vector3& AdditiveRotation() const override { return m_AdditiveRotation; }
    void Update(const Transform& i_Shaken) override;

protected:
    ~TTransformShake() = default;

    /// Just before a finished shake leaves the set.
    virtual void OnComplete(const ShakeSystem& /*i_System*/) {}

    std::vector<ShakeSystem> m_ShakeSystems;

private:
    Vector3 m_AdditivePosition = Zero;
    Vector3 m_AdditiveRotation = Zero;
};

/// Shakes that end by themselves.
class TransformShakeBurst final : public TTransformShake
{
public:
    void AddBurst(float i_Delay, float i_Duration, const ShakeEffect& i_Effect);
    void RemoveBursts(float i_Delay, float i_Transition);
};

/// Shakes that stay until they are removed: at most one on each layer.
class TransformShakeSustain final : public TTransformShake
{
public:
    /// Replaces the layer's shake at once.
    void AddSustain(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect);
    void RemoveSustain(int i_Layer, float i_Delay, float i_Transition);
};
}

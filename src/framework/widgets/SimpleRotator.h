#pragma once

#include "engine/core/Enum.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

/// Spins its object about its own axes every frame. It is no tween, so a game reset doesn't stop it.
class SimpleRotatorV2 : public Component
{
public:
    static void Describe(Fields<SimpleRotatorV2>& i_Fields);

    void OnFrame() override { Rotate(); }

    float Speed = 0.0f;
    Vector3 RotationVector = Zero; ///< Degrees a second at speed 1.

protected:
    void Rotate();
};

namespace SelvorSDKSlim
{
BOOST_DEFINE_ENUM_CLASS(eUpdateType, Frame, FixedStep, LateFrame)

/// The same spin, in the hook of one's choice.
class SimpleRotator : public SimpleRotatorV2
{
public:
    static void Describe(Fields<SimpleRotator>& i_Fields);

    void OnFrame() override { rotateIn(eUpdateType::Frame); }
    void OnFixedStep() override { rotateIn(eUpdateType::FixedStep); }
    void OnLateFrame() override { rotateIn(eUpdateType::LateFrame); }

    eUpdateType UpdateType = eUpdateType::Frame;

private:
    void rotateIn(eUpdateType i_Hook);
};
}

#pragma once

#include "engine/core/math/Quaternion.h"
#include "framework/services/ExecutionOrder.h"
#include "framework/widgets/animators/AnimatorBase.h"

namespace SelvorSDKSlim
{
/// Turns its object about its own axes.
class Rotator : public AnimatorBase
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::Animator};

    static void Describe(Fields<Rotator>& i_Fields);

    /// Takes the present rotation as the one to go back to.
    void SetInitialValues();

    void OnCreated() override;
    void StartAnimation() override;
    void ResetValues() override;

    bool IsLocal = false;
    Vector3 FinalLocalRotation = Zero; ///< Degrees to turn by.

private:
    std::optional<Quaternion> m_InitialRotation;
};
}

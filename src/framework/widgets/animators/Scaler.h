#pragma once

#include "framework/widgets/animators/AnimatorBase.h"

namespace SelvorSDKSlim
{
/// Scales its object.
class Scaler : public AnimatorBase
{
public:
    static void Describe(Fields<Scaler>& i_Fields);

    void OnCreated() override;
    void StartAnimation() override;
    void ResetValues() override;

    Vector3 FinalScale = One;
    bool SetInitialScaleStart = false; ///< Starts from `InitialScale` instead of the present scale.
    Vector3 InitialScale = Zero;

private:
    std::optional<Vector3> m_InitialScale; ///< At creation.
};
}

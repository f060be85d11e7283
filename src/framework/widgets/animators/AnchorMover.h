#pragma once

#include "framework/widgets/animators/AnimatorBase.h"

class RectTransform;

namespace SelvorSDKSlim
{
/// Moves a UI rectangle's anchored position.
class AnchorMover : public AnimatorBase
{
public:
    static void Describe(Fields<AnchorMover>& i_Fields);

    void StartAnimation() override;
    void ResetValues() override;

    bool IsLocal = false;
    Vector3 FinalPosition = Zero;

private:
    Handle<RectTransform> m_rectTransform; ///< Found, with the initial position, on first use.
    Vector3 m_InitialPosition = Zero;
};
}

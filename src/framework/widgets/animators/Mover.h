#pragma once

#include "framework/widgets/animators/AnimatorBase.h"

namespace SelvorSDKSlim
{
/// Moves its object from where it was created. Its tween has no id and no start phase.
class Mover : public AnimatorBase
{
public:
    static void Describe(Fields<Mover>& i_Fields);

    void OnCreated() override;
    void StartAnimation() override;
    void ResetValues() override;

    bool IsLocal = false;
    Vector3 FinalPosition = Zero;

private:
    std::optional<Vector3> m_InitialPosition;
};
}

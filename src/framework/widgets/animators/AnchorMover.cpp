/*
 * Tweens a rectangle's anchored position to FinalPosition, or by that amount when relative, from
 * the position recorded on first use.
 */
#include "framework/widgets/animators/AnchorMover.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(AnchorMover);

void AnchorMover::Describe(Fields<AnchorMover>& i_Fields)
{
    i_Fields.Base<AnimatorBase>()
        .Add("IsLocal", &AnchorMover::IsLocal)
        .Add("FinalPosition", &AnchorMover::FinalPosition);
}

void AnchorMover::StartAnimation()
{
    // Resetting first makes each run begin at the recorded position.
    ResetValues();
    AnimatorBase::StartAnimation();
    Play(Tweens::AnchorMove3D(m_rectTransform, FinalPosition, Duration).SetRelative(IsRelative));
}

void AnchorMover::ResetValues()
{
    // The base completes the tween, which moves the rectangle to its end, so restoring the
    // position must come after.
    AnimatorBase::ResetValues();
    if (m_rectTransform)
    {
        m_rectTransform->SetAnchoredPosition3D(m_InitialPosition);
        return;
    }
    m_rectTransform = RectTransform::Of(*this);
    if (m_rectTransform)
        m_InitialPosition = m_rectTransform->AnchoredPosition3D();
}
}

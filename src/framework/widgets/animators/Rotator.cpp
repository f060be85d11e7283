/*
 * Turns the object by FinalLocalRotation over Duration, in local or world terms as IsLocal says,
 * and can put back a stored rotation. That rotation is read at creation and again whenever
 * SetInitialValues is called.
 */
#include "framework/widgets/animators/Rotator.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(Rotator);

void Rotator::Describe(Fields<Rotator>& i_Fields)
{
    i_Fields.Base<AnimatorBase>()
        .Add("IsLocal", &Rotator::IsLocal)
        .Add("FinalLocalRotation", &Rotator::FinalLocalRotation);
}

void Rotator::OnCreated()
{
    AnimatorBase::OnCreated();
    SetInitialValues();
}

void Rotator::SetInitialValues()
{
    // ResetValues writes this back according to IsLocal, so the flag must not change in between,
    // or a local rotation would be applied as a world one.
    m_InitialRotation = IsLocal ? GetTransform()->LocalRotation() : GetTransform()->Rotation();
}

void Rotator::StartAnimation()
{
    AnimatorBase::StartAnimation();
    const auto rotate = IsLocal ? Tweens::LocalRotateBy : Tweens::RotateBy;
    Play(rotate(GetTransform(), FinalLocalRotation, Duration).SetRelative(IsRelative));
}

void Rotator::ResetValues()
{
    AnimatorBase::ResetValues();
    if (!m_InitialRotation)
        return;
    if (IsLocal)
        GetTransform()->SetLocalRotation(*m_InitialRotation);
    else
        GetTransform()->SetRotation(*m_InitialRotation);
}
}

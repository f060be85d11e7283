/*
 * Tweens the local scale to FinalScale, optionally from a set starting scale, while a reset goes
 * back to the scale read at creation, which is stored apart from InitialScale.
 */
#include "framework/widgets/animators/Scaler.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(Scaler);

void Scaler::Describe(Fields<Scaler>& i_Fields)
{
    i_Fields.Base<AnimatorBase>()
        .Add("FinalScale", &Scaler::FinalScale)
        .Add("SetInitialScaleStart", &Scaler::SetInitialScaleStart)
        .Add("InitialScale", &Scaler::InitialScale);
}

void Scaler::OnCreated()
{
    AnimatorBase::OnCreated();
    m_InitialScale = GetTransform()->LocalScale();
}

void Scaler::StartAnimation()
{
    AnimatorBase::StartAnimation();
    // Set before the tween is made, so that the growth, and a relative target, are measured from
    // InitialScale.
    if (SetInitialScaleStart)
        GetTransform()->SetLocalScale(InitialScale);
    Play(Timed(Tweens::Scale(GetTransform(), FinalScale, Duration).SetRelative(IsRelative)));
}

void Scaler::ResetValues()
{
    AnimatorBase::ResetValues();
    if (m_InitialScale)
        GetTransform()->SetLocalScale(*m_InitialScale);
}
}

/*
 * Keeps the position read at creation, local or world as IsLocal says, and puts the object back
 * there before each start hands a fresh move tween to the base.
 */
#include "framework/widgets/animators/Mover.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(Mover);

void Mover::Describe(Fields<Mover>& i_Fields)
{
    i_Fields.Base<AnimatorBase>().Add("IsLocal", &Mover::IsLocal).Add("FinalPosition", &Mover::FinalPosition);
}

void Mover::OnCreated()
{
    AnimatorBase::OnCreated();
    m_InitialPosition = IsLocal ? GetTransform()->LocalPosition() : GetTransform()->Position();
}

void Mover::StartAnimation()
{
    // Comes first so that a relative move is measured from the creation position and not from
    // where an earlier run ended.
    ResetValues();
    AnimatorBase::StartAnimation();
    const auto move = IsLocal ? Tweens::LocalMove : Tweens::Move;
    Adopt(move(GetTransform(), FinalPosition, Duration).SetRelative(IsRelative));
}

void Mover::ResetValues()
{
    AnimatorBase::ResetValues();
    if (!m_InitialPosition)
        return;
    if (IsLocal)
        GetTransform()->SetLocalPosition(*m_InitialPosition);
    else
        GetTransform()->SetPosition(*m_InitialPosition);
}
}

/*
 * Play picks a start and an end, or a curve for each axis, and starts a routine that calls a step
 * function once a frame until the duration has passed. The step computes a position and hands it
 * to setPositon, which applies it in the chosen space. Start and end are worked out by
 * determinePosition, either at enabling or at each play, and are kept in the work positions that
 * RestoreInitialValue also uses. m_IsPlaying is set and cleared by the routine, and cleared by
 * halt when the routine is cut short.
 */
#include "framework/widgets/position/PositionAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/ui/RectTransform.h"

REGISTER_TYPE(PositionAnimation);

void PositionAnimationParameter::Describe(Fields<PositionAnimationParameter>& i_Fields)
{
    using P = PositionAnimationParameter;
    i_Fields.Add("AnimatePositionTarget", &P::AnimatePositionTarget)
        .Add("Mode", &P::Mode)
        .Add("Space", &P::Space)
        .Add("TimeMode", &P::TimeMode)
        .Add("RandomizeRemap", &P::RandomizeRemap)
        .Add("AnimatePositionDuration", &P::AnimatePositionDuration)
        .Add("AnimatePositionTween", &P::AnimatePositionTween)
        .Add("RemapCurveZero", &P::RemapCurveZero)
        .Add("RemapCurveZeroAlt", &P::RemapCurveZeroAlt)
        .Add("RemapCurveOne", &P::RemapCurveOne)
        .Add("RemapCurveOneAlt", &P::RemapCurveOneAlt)
        .Add("AnimateX", &P::AnimateX)
        .Add("AnimateY", &P::AnimateY)
        .Add("AnimateZ", &P::AnimateZ)
        .Add("AnimatePositionTweenX", &P::AnimatePositionTweenX)
        .Add("AnimatePositionTweenY", &P::AnimatePositionTweenY)
        .Add("AnimatePositionTweenZ", &P::AnimatePositionTweenZ)
        .Add("AllowAdditivePlays", &P::AllowAdditivePlays)
        .Add("RelativePosition", &P::RelativePosition)
        .Add("DeterminePositionsOnPlay", &P::DeterminePositionsOnPlay)
        .Add("InitialPosition", &P::InitialPosition)
        .Add("DestinationPosition", &P::DestinationPosition)
        .Add("InitialPositionTransform", &P::InitialPositionTransform)
        .Add("DestinationPositionTransform", &P::DestinationPositionTransform);
}

float PositionAnimationParameter::DeltaTime() const
{
    return Time::Delta(ClockOf(TimeMode));
}

// The whole struct is assigned and the receiver's own target is then put back, so a field added
// later is copied without a change here.
void PositionAnimationParameter::CopyTo(PositionAnimationParameter& o_Other) const
{
    const Handle<SceneObject> ownTarget = o_Other.AnimatePositionTarget;
    o_Other = *this;
    o_Other.AnimatePositionTarget = ownTarget;
}

void PositionAnimation::Describe(Fields<PositionAnimation>& i_Fields)
{
    i_Fields.Add("Active", &PositionAnimation::Active)
        .Add("PlayOnEnable", &PositionAnimation::PlayOnEnable)
        .Add("m_Parameters", &PositionAnimation::m_Parameters)
        .Action("Play", &PositionAnimation::Play);
}

// Unless positions are determined on play, they are read again at each enabling, so a target moved
// in the meantime gets a new start.
void PositionAnimation::OnEnabled()
{
    if (!Active)
        return;
    if (!target())
        Log::Warning("The animate position target for {} is null, you have to define it in the inspector", ToString());
    else if (!m_Parameters.DeterminePositionsOnPlay)
        determinePosition(*target());
}

void PositionAnimation::Play()
{
    if (!Active || !target())
        return;
    if (m_Parameters.DeterminePositionsOnPlay)
        determinePosition(*target());

    // Handled before the playing check, so this mode starts on every Play, even during another
    // one, and sets out from where the target is at that moment.
    if (m_Parameters.Mode == Modes::ToDestination)
    {
        const Transform* goal = m_Parameters.DestinationPositionTransform;
        playMove(getPosition(*target()), goal ? getPosition(*goal) : m_WorkDestinationPosition);
    }
    else if (m_IsPlaying && !m_Parameters.AllowAdditivePlays)
        return;
    else if (m_Parameters.Mode == Modes::AtoB)
        playMove(m_WorkInitialPosition, m_WorkDestinationPosition);
    else
        playCurve();
}

void PositionAnimation::Stop()
{
    if (Active)
        halt();
}

// A stopped routine never reaches the end of run, so the flag is cleared here; left set, it would
// block later plays that are not additive.
void PositionAnimation::halt()
{
    m_IsPlaying = false;
    StopAllRoutines();
}

void PositionAnimation::RestoreInitialValue()
{
    // Until positions have been determined the work start is still Zero, and restoring it would
    // throw the target to the origin.
    if (!Active || !target() || !m_IsDetermined)
        return;
    // In Self space the stored start is a world position, while setPositon along a curve takes an
    // offset from it. Passing a start of 5 through there would put an unrotated target at 10.
    if (m_Parameters.Space == Spaces::Self)
        target()->SetPosition(m_WorkInitialPosition);
    else
        setPositon(*target(), m_WorkInitialPosition);
}

void PositionAnimation::playMove(const Vector3& i_From, const Vector3& i_To)
{
    // Both ends are captured by copy, which is needed because the routine outlives this call and
    // Play may pass temporaries.
    StartRoutine(run([=, this](Transform& o_Target, std::optional<float> i_Fraction) {
        const TweenType& shape = m_Parameters.AnimatePositionTween;
        setPositon(o_Target, i_Fraction ? LerpUnclamped(i_From, i_To, shape.Evaluate(*i_Fraction)) : i_To);
    }));
}

void PositionAnimation::playCurve()
{
    // Bounds are drawn once per play, not per frame, as fresh ones in each frame would make the
    // movement jump.
    const auto bound = [this](float i_Value, float i_Alt) {
        return m_Parameters.RandomizeRemap ? Random::Range(i_Value, i_Alt) : i_Value;
    };
    m_RemapCurveZero = bound(m_Parameters.RemapCurveZero, m_Parameters.RemapCurveZeroAlt);
    m_RemapCurveOne = bound(m_Parameters.RemapCurveOne, m_Parameters.RemapCurveOneAlt);
    StartRoutine(run([this, initial = m_WorkInitialPosition](Transform& o_Target, std::optional<float> i_Fraction) {
        compueNewCurvePosition(o_Target, initial, i_Fraction.value_or(1.0f), 1.0f);
    }));
}

Routine PositionAnimation::run(std::function<void(Transform&, std::optional<float>)> i_Step)
{
    m_IsPlaying = true;
    const float duration = m_Parameters.AnimatePositionDuration;
    // Elapsed time is added after the step, so the first step gets fraction 0. With a duration of
    // 1 and frames of 0.25 the steps get 0, 0.25, 0.5, 0.75 and 1. A duration of zero or less
    // skips the loop, which also avoids the division, and a target that goes away ends it.
    for (float elapsed = 0.0f; duration > 0.0f && elapsed <= duration && target();)
    {
        i_Step(*target(), elapsed / duration);
        elapsed += m_Parameters.DeltaTime();
        co_await NextFrame();
    }
    // Frames rarely land exactly on the end, so a last step without a fraction finishes the
    // movement: a move is set to its exact destination, whatever its shape gives at 1, and a curve
    // is evaluated at 1.
    if (target())
        i_Step(*target(), std::nullopt);
    m_IsPlaying = false;
}

void PositionAnimation::compueNewCurvePosition(Transform& o_Target, const Vector3& i_Initial, float i_Fraction,
                                               float i_Intensity)
{
    const PositionAnimationParameter& p = m_Parameters;
    const bool isAnimated[] = {p.AnimateX, p.AnimateY, p.AnimateZ};
    const TweenType* shapes[] = {&p.AnimatePositionTweenX, &p.AnimatePositionTweenY, &p.AnimatePositionTweenZ};
    const bool isOffset = p.Space == Spaces::Self;

    // In Self space setPositon adds the offset to the start itself, so adding the start here too
    // would count it twice.
    const Vector3 origin = p.RelativePosition && !isOffset ? i_Initial : Zero;
    // An axis that is not animated keeps the target's present coordinate, or a zero offset in Self
    // space.
    Vector3 position = isOffset ? Zero : getPosition(o_Target);
    for (const int axis : {0, 1, 2})
    {
        if (!isAnimated[axis])
            continue;
        // The curve's 0 maps to the first bound and its 1 to the second, and values beyond them
        // carry on past the bounds. With bounds 2 and 6, a curve value of 0.5 gives 4 and one of
        // -1 gives -2; from an origin of 10 and at intensity 1, these become 14 and 8.
        const float value = Math::LerpUnclamped(m_RemapCurveZero, m_RemapCurveOne, shapes[axis]->Evaluate(i_Fraction));
        position[axis] = origin[axis] + value * i_Intensity;
    }
    setPositon(o_Target, position);
}

void PositionAnimation::determinePosition(const Transform& i_Target)
{
    const PositionAnimationParameter& p = m_Parameters;
    // An offset start would otherwise creep further with every play.
    if (m_IsDetermined && p.DeterminePositionsOnPlay && p.RelativePosition && !IsNearZero(p.InitialPosition))
        return;
    m_IsDetermined = true;

    const Vector3 here = getPosition(i_Target);
    const Vector3 origin = p.RelativePosition ? here : Zero;
    // A transform, when set, wins over the vector, for the start and the end alike. Both vectors
    // are measured from the target's present place: with the target at 3, relative offsets of 1
    // and 5 give a move from 4 to 8. In Self space the start is taken from the present place even
    // when RelativePosition is off.
    m_WorkInitialPosition = p.InitialPositionTransform ? getPosition(*p.InitialPositionTransform)
                                                       : (p.Space == Spaces::Self ? here : origin) + p.InitialPosition;
    m_WorkDestinationPosition =
        p.DestinationPositionTransform ? getPosition(*p.DestinationPositionTransform) : origin + p.DestinationPosition;
}

// Looked up afresh at each use, because run relies on it to notice between frames that the target
// is gone.
Transform* PositionAnimation::target() const
{
    return m_Parameters.AnimatePositionTarget ? m_Parameters.AnimatePositionTarget->GetTransform() : nullptr;
}

Vector3 PositionAnimation::getPosition(const Transform& i_Transform) const
{
    if (m_Parameters.Space == Spaces::RectTransform)
    {
        // A target without a rect transform reads as Zero here, and setPositon leaves it where it
        // is.
        const RectTransform* rect = RectTransform::Of(i_Transform);
        return rect ? Vector3(rect->AnchoredPosition(), 0.0f) : Zero;
    }
    // Self space shares the world position with World.
    return m_Parameters.Space == Spaces::Local ? i_Transform.LocalPosition() : i_Transform.Position();
}

void PositionAnimation::setPositon(Transform& o_Target, const Vector3& i_Position)
{
    switch (m_Parameters.Space)
    {
    case Spaces::World:
        o_Target.SetPosition(i_Position);
        break;
    case Spaces::Local:
        o_Target.SetLocalPosition(i_Position);
        break;
    case Spaces::RectTransform:
        if (RectTransform* rect = RectTransform::Of(o_Target))
            rect->SetAnchoredPosition(i_Position);
        break;
    case Spaces::Self:
        // Goes back to the start first, since Translate adds to the present position and would
        // otherwise pile up frame after frame. Along a curve the value is already an offset; in
        // the other modes it is a position, so the start is taken off: with a start of 4 and a
        // value of 6, the target is shifted by 2.
        o_Target.SetPosition(m_WorkInitialPosition);
        o_Target.Translate(m_Parameters.Mode == Modes::AlongCurve ? i_Position : i_Position - m_WorkInitialPosition);
        break;
    }
}

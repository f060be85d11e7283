/*
 * Moves a number towards its target at a steady rate, unless a transient takes over for a while. A
 * transient eases to its own value, holds it, then eases back to the target.
 */
#include "framework/smoothing/AnimFloat.h"

#include "framework/easing/EaseUtils.h"

AnimFloat::Transient::Transient(float i_Value, float i_SmoothIn, float i_Duration, float i_SmoothOut)
    : m_StartTime(Time::Now()), m_Value(i_Value), m_SmoothIn(i_SmoothIn), m_SmoothOut(i_SmoothOut),
      m_Duration(i_Duration)
{
}

bool AnimFloat::Transient::IsActive() const
{
    const float length = m_SmoothIn + m_Duration + m_SmoothOut;
    // A transient whose lengths add up to zero is never active.
    return length > 0.0f && Time::Now() - m_StartTime < length;
}

float AnimFloat::Transient::Update(float i_Current, float i_Target) const
{
    const float elapsed = Time::Now() - m_StartTime;
    if (m_SmoothIn > 0.0f && elapsed <= m_SmoothIn)
        return EaseUtils::BackOut(i_Current, m_Value, elapsed / m_SmoothIn);

    // With 0.2 in, 1.0 held and 0.5 out, an elapsed time of 1.45 gives 0.25, halfway through the
    // return.
    const float sinceHold = elapsed - m_SmoothIn - m_Duration;
    if (sinceHold <= 0.0f)
        return m_Value;
    return EaseUtils::QuadOut(m_Value, i_Target, Math::SafeDivide(sinceHold, m_SmoothOut, 1.0f));
}

void AnimFloat::UpdateWithDelta(float i_Target, float i_Smooth, float i_DeltaTime)
{
    m_Smooth = i_Smooth;
    UpdateWithDelta(i_Target, i_DeltaTime);
}

void AnimFloat::step(float i_DeltaTime)
{
    // m_Smooth is the seconds taken per unit: at 0.5, a 0.1 second step moves at most 0.2. Zero or
    // less jumps straight to the target, which also avoids the division.
    if (m_Transient.IsActive())
        m_Current = m_Transient.Update(m_Current, m_Target);
    else
        m_Current = m_Smooth > 0.0f ? Math::MoveTowards(m_Current, m_Target, i_DeltaTime / m_Smooth) : m_Target;
}

#pragma once

#include "engine/tween/TweenTrack.h"

#include <optional>

/// Moves a value from where it stood when the tween began, read by `Get`, to an end, written by `Set`. The two are
/// held as they are, so that a property's getter and setter need no memory of their own.
template <class Get, class Set>
class ValueTrack final : public TweenTrack
{
public:
    ValueTrack(Get i_Get, Set i_Set, const Vector4& i_End)
        : m_Get(std::move(i_Get)), m_Set(std::move(i_Set)), m_End(i_End)
    {
    }

    void Begin(bool i_IsRelative) override
    {
        if (!m_Start)
            m_Start = m_Get().Parts;
        if (i_IsRelative)
            m_End += *m_Start;
    }

    void Apply(float i_Progress) override
    {
        m_Set(i_Progress == 1.0f ? m_End : LerpUnclamped(*m_Start, m_End, i_Progress));
    }

    void SetStart(const TweenValue& i_Start) override
    {
        m_Start = i_Start.Parts;
        m_Set(i_Start);
    }

private:
    Get m_Get;
    Set m_Set;
    std::optional<Vector4> m_Start;
    Vector4 m_End;
};

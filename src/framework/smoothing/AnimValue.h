#pragma once

#include "engine/core/Time.h"
#include "engine/core/math/Vector.h"

/// What the smoothed values share: `Current` moves towards `Target` at a constant rate and never passes it. A smooth
/// is the seconds needed for one unit. `Derived` supplies `step(deltaTime)`.
template <class Derived, class T>
class AnimValue
{
public:
    static constexpr float SMOOTH = 0.1f;

    const T& Current() const { return m_Current; }
    void SetCurrent(const T& i_Value) { m_Current = i_Value; }
    const T& Target() const { return m_Target; }
    void SetTarget(const T& i_Target) { m_Target = i_Target; }

    void UpdateWithDelta(float i_DeltaTime) { static_cast<Derived*>(this)->step(i_DeltaTime); }
    void UpdateWithDelta(const T& i_Target, float i_DeltaTime)
    {
        m_Target = i_Target;
        UpdateWithDelta(i_DeltaTime);
    }

    /// By this frame's scaled time.
    void Update() { UpdateWithDelta(Time::Delta()); }
    void Update(const T& i_Target) { UpdateWithDelta(i_Target, Time::Delta()); }

protected:
    /// With this smooth or less, vectors, colours and rotations jump to their target.
    static constexpr float InstantSmooth = 0.001f;

    AnimValue(const T& i_Value, const T& i_Target) : m_Current(i_Value), m_Target(i_Target) {}

    template <glm::length_t N>
    static VectorOf<N> approach(VectorOf<N> i_Current, VectorOf<N> i_Target, VectorOf<N> i_Smooth, float i_DeltaTime)
    {
        for (glm::length_t i = 0; i < N; ++i)
        {
            if (i_Smooth[i] > InstantSmooth)
                i_Target[i] = Math::MoveTowards(i_Current[i], i_Target[i], i_DeltaTime / i_Smooth[i]);
        }
        return i_Target;
    }

    T m_Current;
    T m_Target;
};

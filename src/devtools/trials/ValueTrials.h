#pragma once

#include "engine/core/Time.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

// Small sums that developers try out. The action "show" of each logs its results.

/// A window on a time line from 0 to 1.
class Test2 : public Component
{
public:
    static void Describe(Fields<Test2>& i_Fields);

    float m_Time() const { return TimeStart(); }
    float m_Duration() const { return Duration(); }
    float TimeStart() const { return Value.x; }
    float TimeEnd() const { return Value.y; }
    float Duration() const { return Value.y - Value.x; }
    float DurationToStart() const { return Value.x; }
    float DurationToEnd() const { return 1.0f - Value.y; }

    Vector2 Value{0.0f};
};

/// The seconds that a meter needs to fill.
class Test3 : public Component
{
public:
    static void Describe(Fields<Test3>& i_Fields);

    /// 0 when it never does.
    float m_Result() const;
    /// To one decimal, with halves going to the even neighbour.
    float m_Rounded() const;

private:
    float m_Max = 100.0f;
    float m_Cur = 0.0f;
    float m_Recovery = 0.0f;
};

/// A stopwatch on game time.
class Test4 : public Component
{
public:
    static void Describe(Fields<Test4>& i_Fields);

    void run() { m_TimeSinceHit = Time::Now(); }
    float m_Result() const { return Time::Now() - m_TimeSinceHit; }

private:
    float m_TimeSinceHit = -9999.0f;
};

/*
 * Holds three small calculators whose inputs are edited as fields and whose results are worked out
 * anew on each call.
 */
#include "devtools/trials/ValueTrials.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

REGISTER_TYPE(Test2);
REGISTER_TYPE(Test3);
REGISTER_TYPE(Test4);

void Test2::Describe(Fields<Test2>& i_Fields)
{
    // A Value of (0.2, 0.5) logs 0.2 before, 0.3 within and 0.5 after.
    i_Fields.Add("Value", &Test2::Value).Action("show", [](const Test2& i_Window) {
        Log::Info("From {} to {}: {} before, {} within, {} after", i_Window.TimeStart(), i_Window.TimeEnd(),
                  i_Window.DurationToStart(), i_Window.Duration(), i_Window.DurationToEnd());
    });
}

void Test3::Describe(Fields<Test3>& i_Fields)
{
    i_Fields.Add("m_Max", &Test3::m_Max)
        .Add("m_Cur", &Test3::m_Cur)
        .Add("m_Recovery", &Test3::m_Recovery)
        .Action("show",
                [](const Test3& i_Meter) { Log::Info("{} s, rounded {}", i_Meter.m_Result(), i_Meter.m_Rounded()); });
}

float Test3::m_Result() const
{
    // From 40 to 100 at 8 a second takes 7.5 s.
    return Math::SafeDivide(m_Max - m_Cur, m_Recovery, 0.0f);
}

float Test3::m_Rounded() const
{
    // 7.25 becomes 72.5, then 72, and so 7.2.
    return std::nearbyint(m_Result() * 10.0f) / 10.0f;
}

void Test4::Describe(Fields<Test4>& i_Fields)
{
    // The field holds the moment of the last run(), which m_Result() subtracts from the present.
    i_Fields.Add("m_TimeSinceHit", &Test4::m_TimeSinceHit)
        .Action("run", &Test4::run)
        .Action("show", [](const Test4& i_Watch) { Log::Info("{} s", i_Watch.m_Result()); });
}

/*
 * Helpers for three jobs: finding and removing objects below a transform, stepping damped springs,
 * and mapping numbers or vectors between ranges. The springs share one template and keep no state,
 * so the caller holds value and velocity between steps. Each remap is an inverse lerp followed by
 * a lerp.
 */
#include "framework/extensions/RavixExtendedMethods.h"

#include "engine/scene/Scene.h"

namespace RavixSDK::RavixExtendedMethods
{
namespace
{
// Solves for the velocity at the end of the step, so a long step doesn't overshoot without bound
// when damping and frequency aren't negative. From rest at 0 towards 1, with damping 1, frequency
// 10 and step 0.1: drag 3, pull 10, scale 1/4, so the value becomes 0.25 and the velocity 2.5.
template <class V>
void StepSpring(V& o_Value, V& o_Velocity, const V& i_Target, float i_Damping, float i_Frequency, float i_Step)
{
    const float drag = 1.0f + 2.0f * i_Step * i_Damping * i_Frequency;
    const float pull = i_Frequency * i_Frequency * i_Step;
    const float scale = Math::SafeDivide(1.0f, drag + pull * i_Step);
    // Held in a local because the velocity below still needs the old value.
    const V value = scale * (drag * o_Value + i_Step * o_Velocity + pull * i_Step * i_Target);
    o_Velocity = scale * (o_Velocity + pull * (i_Target - o_Value));
    o_Value = value;
}
}

// Null for a null parent as well as for a name that isn't found.
Transform* FindDeepChild(const Transform* i_Parent, std::string_view i_Name)
{
    const SceneObject* child = i_Parent ? i_Parent->GetSceneObject()->FindDescendant(i_Name) : nullptr;
    return child ? child->GetTransform() : nullptr;
}

void ReportMissingChild(const Transform* i_Parent, std::string_view i_Name)
{
    Log::Error("FindDeepChild didn't find: '{}' on scene object: '{}'", i_Name, i_Parent ? i_Parent->Name() : "");
}

bool IsParentAndDeepChild(const Transform* i_Parent, const Transform* i_Child)
{
    return i_Parent && i_Child && i_Child->GetSceneObject()->IsWithin(i_Parent->GetSceneObject());
}

void RemoveAllChild(Transform* i_Transform)
{
    if (!i_Transform)
        return;
    // Loops over a copy of the list, since destroying a child at once can change the original.
    for (SceneObject* child : std::vector(i_Transform->GetSceneObject()->Children()))
    {
        if (World::Options().IsEditing)
            DestroyNow(child);
        else
            Destroy(child);
    }
}

void Springs(float& o_Value, float& o_Velocity, float i_Target, float i_Damping, float i_Frequency, float i_TimeStep)
{
    StepSpring(o_Value, o_Velocity, i_Target, i_Damping, i_Frequency, i_TimeStep);
}

void SpringVector2(Vector2& o_Position, Vector2& o_Velocity, const Vector2& i_Target, float i_Damping,
                   float i_Frequency, float i_TimeStep)
{
    StepSpring(o_Position, o_Velocity, i_Target, i_Damping, i_Frequency, i_TimeStep);
}

void SpringVector3(Vector3& o_Position, Vector3& o_Velocity, const Vector3& i_Target, float i_Damping,
                   float i_Frequency, float i_TimeStep)
{
    StepSpring(o_Position, o_Velocity, i_Target, i_Damping, i_Frequency, i_TimeStep);
}

// Not clamped: 1.5 between 10 and 20 gives 25.
float Lerp(float i_A, float i_B, float i_T)
{
    return i_B * i_T + (1.0f - i_T) * i_A;
}

float InverseLerp(float i_A, float i_B, float i_Value)
{
    return Math::SafeDivide(i_Value - i_A, i_B - i_A);
}

float InverseLerpClamped(float i_A, float i_B, float i_Value)
{
    return Clamp01(InverseLerp(i_A, i_B, i_Value));
}

// Computes A^(1-T) * B^T, so halfway from 1 to 100 is 10. Meant for positive bounds, as a negative
// one with a fractional power gives NaN.
float Eerp(float i_A, float i_B, float i_T)
{
    return std::pow(i_A, 1.0f - i_T) * std::pow(i_B, i_T);
}

float InverseEerp(float i_A, float i_B, float i_Value)
{
    // Undoes Eerp: 10 between 1 and 100 gives log(0.1) / log(0.01) = 0.5. Equal bounds divide by
    // log(1) = 0, and the check below turns the infinity or NaN into 0.
    const float fraction = std::log(i_A / i_Value) / std::log(i_A / i_B);
    return std::isfinite(fraction) ? fraction : 0.0f;
}

// Values outside the input range carry on outside the output range: 15 from 0..10 to 0..100 gives
// 150, where RemapClamped gives 100.
float Remap(float i_InMin, float i_InMax, float i_OutMin, float i_OutMax, float i_Value)
{
    return Lerp(i_OutMin, i_OutMax, InverseLerp(i_InMin, i_InMax, i_Value));
}

float RemapClamped(float i_InMin, float i_InMax, float i_OutMin, float i_OutMax, float i_Value)
{
    return Lerp(i_OutMin, i_OutMax, InverseLerpClamped(i_InMin, i_InMax, i_Value));
}

// Each axis has its own fraction.
Vector2 Lerp(const Vector2& i_A, const Vector2& i_B, const Vector2& i_T)
{
    return {Math::Lerp(i_A.x, i_B.x, i_T.x), Math::Lerp(i_A.y, i_B.y, i_T.y)};
}

Vector2 InverseLerp(const Vector2& i_A, const Vector2& i_B, const Vector2& i_Value)
{
    return SafeDivide(i_Value - i_A, i_B - i_A);
}

Vector2 Remap(const Vector2& i_InMin, const Vector2& i_InMax, const Vector2& i_OutMin, const Vector2& i_OutMax,
              const Vector2& i_Value)
{
    return Lerp(i_OutMin, i_OutMax, InverseLerp(i_InMin, i_InMax, i_Value));
}

// Matches minimum corner to minimum corner and maximum to maximum, so a position outside the first
// rectangle lands on the edge of the second.
Vector2 Remap(const Rect& i_In, const Rect& i_Out, const Vector2& i_Position)
{
    return Remap(i_In.Min(), i_In.Max(), i_Out.Min(), i_Out.Max(), i_Position);
}
}

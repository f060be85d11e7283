#pragma once

#include "engine/core/math/Rect.h"
#include "engine/scene/Transform.h"

namespace RavixSDK::RavixExtendedMethods
{
inline constexpr float TAU = 6.2831855f;
inline constexpr float PI = 3.1415927f;

/// Direct children first, then depth first in sibling order; never the parent itself.
Transform* FindDeepChild(const Transform* i_Parent, std::string_view i_Name);

void ReportMissingChild(const Transform* i_Parent, std::string_view i_Name);

/// The child as its `SceneObject` or as one of its components: how `SetRefs` wires references. A miss is an error.
template <class T>
T* FindDeepChild(const Transform* i_Parent, std::string_view i_Name)
{
    T* found = nullptr;
    if (const Transform* child = FindDeepChild(i_Parent, i_Name))
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            found = child->GetSceneObject();
        else
            found = child->GetComponent<T>();
    }
    if (!found)
        ReportMissingChild(i_Parent, i_Name);
    return found;
}

/// True for the parent itself too.
bool IsParentAndDeepChild(const Transform* i_Parent, const Transform* i_Child);
/// At the end of the frame in the game, at once in a tool.
void RemoveAllChild(Transform* i_Transform);

inline bool HasValue(const void* i_Obj)
{
    return i_Obj != nullptr;
}

/// Whether the reference was ever set: also true once its object is destroyed.
template <class T>
bool HasValue(const Handle<T>& i_Obj)
{
    return i_Obj.Id() != 0;
}

template <class T>
T* GetComponentNoAlloc(const SceneObject* i_Object)
{
    return i_Object ? i_Object->GetComponent<T>() : nullptr;
}

/// One implicit step of a damped spring.
void Springs(float& o_Value, float& o_Velocity, float i_Target, float i_Damping, float i_Frequency, float i_TimeStep);
void SpringVector2(Vector2& o_Position, Vector2& o_Velocity, const Vector2& i_Target, float i_Damping,
                   float i_Frequency, float i_TimeStep);
void SpringVector3(Vector3& o_Position, Vector3& o_Velocity, const Vector3& i_Target, float i_Damping,
                   float i_Frequency, float i_TimeStep);

using Math::Clamp01;

// Between equal bounds, every inverse gives 0.
float Lerp(float i_A, float i_B, float i_T);
float InverseLerp(float i_A, float i_B, float i_Value);
float InverseLerpClamped(float i_A, float i_B, float i_Value);
/// Interpolates by ratios instead of differences.
float Eerp(float i_A, float i_B, float i_T);
float InverseEerp(float i_A, float i_B, float i_Value);
float Remap(float i_InMin, float i_InMax, float i_OutMin, float i_OutMax, float i_Value);
float RemapClamped(float i_InMin, float i_InMax, float i_OutMin, float i_OutMax, float i_Value);

// Unlike the forms for one number, `Lerp` and `Remap` of vectors clamp.
Vector2 Lerp(const Vector2& i_A, const Vector2& i_B, const Vector2& i_T);
Vector2 InverseLerp(const Vector2& i_A, const Vector2& i_B, const Vector2& i_Value);
Vector2 Remap(const Vector2& i_InMin, const Vector2& i_InMax, const Vector2& i_OutMin, const Vector2& i_OutMax,
              const Vector2& i_Value);
Vector2 Remap(const Rect& i_In, const Rect& i_Out, const Vector2& i_Position);
}

namespace RavixSDK
{
using RavixExtendedMethods::FindDeepChild;
}

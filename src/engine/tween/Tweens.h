#pragma once

#include "engine/core/math/Gradient.h"
#include "engine/tween/ValueTrack.h"

#include <functional>
#include <span>

class Transform;

/// Makes tweens, and acts on many at once. A target is a pointer or a handle; a missing one gives an empty tween.
///
///     m_Tween = Tweens::Scale(m_Root, One, 0.25f).From(Zero).SetEase(eEase::OutBack).OnComplete({this,
///     &Tile::onShown});
namespace Tweens
{
/// The general form: a value that is read when the tween begins, and written for as long as the target lives.
Tween To(const Tracked* i_Target, std::function<TweenValue()> i_Get, std::function<void(const TweenValue&)> i_Set,
         const TweenValue& i_End, float i_Seconds);
/// A tween that drives a track of the caller's own.
Tween Start(const Tracked* i_Target, float i_Seconds, std::unique_ptr<TweenTrack> i_Track);
/// Reports the eased progress from 0 to 1.
Tween Progress(const Tracked* i_Target, float i_Seconds, std::function<void(float)> i_Apply);
/// Reports a number on its way between two others.
Tween Value(const Tracked* i_Target, float i_Start, float i_End, float i_Seconds, std::function<void(float)> i_Apply);

/// A property by its getter and setter: `Property(m_Image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.5f)`.
template <class Target, class Get, class Set, class T>
Tween Property(const Target& i_Target, Get i_Get, Set i_Set, const T& i_End, float i_Seconds)
{
    auto* target = i_Target ? &*i_Target : nullptr;
    const auto get = [=] { return TweenValue(std::invoke(i_Get, target)); };
    const auto set = [=](const TweenValue& i_Value) { std::invoke(i_Set, target, i_Value.As<T>()); };
    using Track = ValueTrack<decltype(get), decltype(set)>;
    return Start(target, i_Seconds, std::make_unique<Track>(get, set, TweenValue(i_End).Parts));
}

Tween Move(Transform* i_Target, const Vector3& i_End, float i_Seconds);
Tween LocalMove(Transform* i_Target, const Vector3& i_End, float i_Seconds);
Tween Scale(Transform* i_Target, const Vector3& i_End, float i_Seconds);
/// Turn by Euler angles about the target's own axes, past a full turn too, from its world or its local rotation.
Tween RotateBy(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds);
Tween LocalRotateBy(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds);

/// A jolt to the local pose that swings out by the punch and dies away to where it began. The vibration is swings a
/// second; the elasticity, from 0 to 1, is how far it swings to the opposite side.
Tween PunchPosition(Transform* i_Target, const Vector3& i_Punch, float i_Seconds, int i_Vibration = 10,
                    float i_Elasticity = 1.0f);
Tween PunchRotation(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds, int i_Vibration = 10,
                    float i_Elasticity = 1.0f);
Tween PunchScale(Transform* i_Target, const Vector3& i_Punch, float i_Seconds, int i_Vibration = 10,
                 float i_Elasticity = 1.0f);

/// A UI rectangle's anchored position.
template <class Target>
Tween AnchorMove(const Target& i_Target, const Vector2& i_End, float i_Seconds)
{
    using T = std::remove_reference_t<decltype(*i_Target)>;
    return Property(i_Target, &T::AnchoredPosition, &T::SetAnchoredPosition, i_End, i_Seconds);
}

template <class Target>
Tween AnchorMove3D(const Target& i_Target, const Vector3& i_End, float i_Seconds)
{
    using T = std::remove_reference_t<decltype(*i_Target)>;
    return Property(i_Target, &T::AnchoredPosition3D, &T::SetAnchoredPosition3D, i_End, i_Seconds);
}

/// A UI rectangle's size.
template <class Target>
Tween Resize(const Target& i_Target, const Vector2& i_End, float i_Seconds)
{
    using T = std::remove_reference_t<decltype(*i_Target)>;
    return Property(i_Target, &T::SizeDelta, &T::SetSizeDelta, i_End, i_Seconds);
}

/// The alpha of a canvas group, or of anything that has a colour.
template <class Target>
Tween Fade(const Target& i_Target, float i_End, float i_Seconds)
{
    using T = std::remove_reference_t<decltype(*i_Target)>;
    if constexpr (requires { i_Target->Alpha(); })
        return Property(i_Target, &T::Alpha, &T::SetAlpha, i_End, i_Seconds);
    else
        return Property(
            i_Target, [](T* i_Object) { return i_Object->GetColor().a; },
            [](T* i_Object, float i_Alpha) { i_Object->SetColor(i_Object->GetColor().WithAlpha(i_Alpha)); }, i_End,
            i_Seconds);
}

template <class Target>
Tween Tint(const Target& i_Target, const Color& i_End, float i_Seconds)
{
    using T = std::remove_reference_t<decltype(*i_Target)>;
    return Property(i_Target, &T::GetColor, &T::SetColor, i_End, i_Seconds);
}

/// A colour along a gradient.
template <class Target>
Tween Tint(const Target& i_Target, const Gradient& i_Gradient, float i_Seconds)
{
    auto* target = i_Target ? &*i_Target : nullptr;
    return Progress(target, i_Seconds, [=](float i_Progress) { target->SetColor(i_Gradient.Evaluate(i_Progress)); });
}

/// With an owner, it ends with that object and `KillOn` finds it.
TweenSequence Sequence(const Tracked* i_Owner = nullptr);
/// Unlike `CallAfter` this is a tween: it can have an id, be completed early, and is killed with the others.
Tween DelayedCall(float i_Seconds, Callback<> i_Callback, eClock i_Clock = eClock::Unscaled);

/// All of these are safe inside a tween's callback.
void Kill(const TweenId& i_Id);
void Complete(const TweenId& i_Id);
void KillOn(const Tracked* i_Target);
void KillAll(std::span<const int> i_SparedIds = {});

/// Active tweens; a sequence counts as one.
int Count();
int Count(const TweenId& i_Id);
}

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/core/math/Color.h"
#include "engine/tween/Ease.h"

#include <string>
#include <variant>

BOOST_DEFINE_ENUM_CLASS(eLoopType, Restart, Yoyo, Incremental)

/// When a tween advances. A `Manual` one moves only through `Goto` and `Complete`.
BOOST_DEFINE_ENUM_CLASS(eTweenUpdate, Normal, Late, Fixed, Manual)

/// Names any number of tweens, to kill or complete them together.
using TweenId = std::variant<std::monostate, int, std::string>;

/// Widens each kind of value that can be tweened to one form, and back.
struct TweenValue
{
    TweenValue(float i_Value) : Parts(i_Value, 0.0f, 0.0f, 0.0f) {}
    TweenValue(const Vector2& i_Value) : Parts(i_Value, 0.0f, 0.0f) {}
    TweenValue(const Vector3& i_Value) : Parts(i_Value, 0.0f) {}
    TweenValue(const Vector4& i_Value) : Parts(i_Value) {}
    TweenValue(const Color& i_Value) : Parts(i_Value.Rgba()) {}

    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, float>)
            return Parts.x;
        else if constexpr (std::is_same_v<T, Color>)
            return Color::FromVector(Parts);
        else
            return T(Parts);
    }

    Vector4 Parts;
};

struct TweenState;

/// A handle to a running tween (see Tweens.h for making one). Every call on an empty or finished one is harmless.
/// A tween counts from the moment it was made and first moves in the update after that, so that it ends in the first
/// frame at or after its time. It reads its start value when its delay ends, and is dropped without completing when
/// its target is gone.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> i_State) : m_State(i_State) {}

    Tween SetEase(eEase i_Ease) const;
    Tween SetDelay(float i_Seconds) const;
    /// How often it plays in all; 0 is taken as once.
    Tween SetLoops(int i_Count, eLoopType i_Type = eLoopType::Restart) const;
    /// Takes the end value as an offset from the start value.
    Tween SetRelative(bool i_IsRelative = true) const;
    Tween SetId(TweenId i_Id) const;
    /// Scaled unless told otherwise.
    Tween SetClock(eClock i_Clock) const;
    Tween SetUpdate(eTweenUpdate i_Update) const;
    /// Starts from this value, which is applied at once.
    Tween From(const TweenValue& i_Start) const;

    /// After each change of the value.
    Tween OnUpdate(Callback<> i_Callback) const;
    Tween OnComplete(Callback<> i_Callback) const;

    /// Neither completed nor killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    void Pause() const;
    void Resume() const;
    /// Jumps to a time after the delay. Completion is left to the next update.
    void Goto(float i_Seconds) const;
    /// Stops it where it is; no callback runs.
    void Kill() const;
    /// Jumps to the end and runs the callbacks now. One that loops for ever lands on its end value.
    void Complete() const;

protected:
    TweenState* state() const;

private:
    friend class TweenSequence;

    Handle<TweenState> m_State;
};

/// Plays tweens and callbacks on one timeline (`Tweens::Sequence`). A tween is set up before it is added, and from
/// then on follows the sequence's clock, id and life.
class TweenSequence : public Tween
{
public:
    using Tween::Tween;

    /// At the present end.
    TweenSequence Append(const Tween& i_Tween) const;
    TweenSequence AppendInterval(float i_Seconds) const;
    TweenSequence AppendCallback(Callback<> i_Callback) const;
    /// Together with what was appended last.
    TweenSequence Join(const Tween& i_Tween) const;
    /// At a time from the start. The sequence grows to hold it.
    TweenSequence Insert(float i_Time, const Tween& i_Tween) const;
    TweenSequence InsertCallback(float i_Time, Callback<> i_Callback) const;

    /// Seconds of one pass.
    float Duration() const;
};

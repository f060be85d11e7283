/*
 * Turns calls on a handle into changes of the TweenState behind it. Each call looks the state up
 * through state(), which gives null once the tween is no longer live, and that makes calls on
 * empty or ended handles do nothing. Setters return a copy of the handle, so a chain keeps acting
 * on one state. A sequence is such a state too: tweens and callbacks become timed items in it, and
 * LastAppendTime and Duration decide where the next one goes.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace
{
// The identity type keeps i_Value out of deduction, so T comes from the field alone and the
// argument converts to it.
template <class T>
void Assign(TweenState* o_State, T TweenState::*i_Field, std::type_identity_t<T> i_Value)
{
    if (o_State)
        o_State->*i_Field = std::move(i_Value);
}
}

Tween Tween::SetEase(eEase i_Ease) const
{
    Assign(state(), &TweenState::Ease, i_Ease);
    return *this;
}

Tween Tween::SetDelay(float i_Seconds) const
{
    Assign(state(), &TweenState::Delay, std::max(0.0f, i_Seconds));
    return *this;
}

Tween Tween::SetLoops(int i_Count, eLoopType i_Type) const
{
    // Any negative count means for ever, and 0 becomes 1.
    Assign(state(), &TweenState::Loops, i_Count < 0 ? Forever : std::max(i_Count, 1));
    Assign(state(), &TweenState::LoopType, i_Type);
    return *this;
}

Tween Tween::SetRelative(bool i_IsRelative) const
{
    Assign(state(), &TweenState::IsRelative, i_IsRelative);
    return *this;
}

Tween Tween::SetId(TweenId i_Id) const
{
    Assign(state(), &TweenState::Id, std::move(i_Id));
    return *this;
}

Tween Tween::SetClock(eClock i_Clock) const
{
    Assign(state(), &TweenState::Clock, i_Clock);
    return *this;
}

Tween Tween::SetUpdate(eTweenUpdate i_Update) const
{
    Assign(state(), &TweenState::Update, i_Update);
    return *this;
}

Tween Tween::From(const TweenValue& i_Start) const
{
    // A state without a track has no start value to set.
    if (TweenState* tween = state(); tween && tween->Track)
        tween->Track->SetStart(i_Start);
    return *this;
}

Tween Tween::OnUpdate(Callback<> i_Callback) const
{
    Assign(state(), &TweenState::OnUpdate, std::move(i_Callback));
    return *this;
}

Tween Tween::OnComplete(Callback<> i_Callback) const
{
    Assign(state(), &TweenState::OnComplete, std::move(i_Callback));
    return *this;
}

bool Tween::IsActive() const
{
    return state() != nullptr;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !state()->IsPaused;
}

void Tween::Pause() const
{
    Assign(state(), &TweenState::IsPaused, true);
}

void Tween::Resume() const
{
    Assign(state(), &TweenState::IsPaused, false);
}

void Tween::Goto(float i_Seconds) const
{
    // Seek counts the delay in: with a delay of 2 seconds, Goto(1) seeks to 3.
    if (TweenState* tween = state())
        tween->Seek(tween->Delay + std::max(0.0f, i_Seconds));
}

void Tween::Kill() const
{
    if (TweenState* tween = state())
        tween->Kill();
}

void Tween::Complete() const
{
    if (TweenState* tween = state())
        tween->Complete();
}

TweenState* Tween::state() const
{
    // A handle that still points to a state is not enough, as the state itself may have ended.
    return m_State && m_State->IsLive() ? m_State.Get() : nullptr;
}

TweenSequence TweenSequence::Append(const Tween& i_Tween) const
{
    // The empty interval moves LastAppendTime to the present end, and Join then starts the tween
    // there.
    return AppendInterval(0.0f).Join(i_Tween);
}

TweenSequence TweenSequence::AppendInterval(float i_Seconds) const
{
    if (TweenState* sequence = state())
    {
        // Takes the old end before Duration grows. After an interval of 1 on a sequence of 2
        // seconds, Join starts at 2, beside the gap, and Append at 3.
        sequence->LastAppendTime = sequence->Duration;
        sequence->Duration += std::max(0.0f, i_Seconds);
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback<> i_Callback) const
{
    // Marks this point as the last append, so a Join that follows starts together with the
    // callback.
    AppendInterval(0.0f);
    return InsertCallback(Duration(), std::move(i_Callback));
}

TweenSequence TweenSequence::Join(const Tween& i_Tween) const
{
    return Insert(IsActive() ? state()->LastAppendTime : 0.0f, i_Tween);
}

TweenSequence TweenSequence::Insert(float i_Time, const Tween& i_Tween) const
{
    TweenState* sequence = state();
    TweenState* child = i_Tween.state();
    // A tween belongs to one sequence at most and can't hold itself; such calls are ignored, as
    // are those with an ended tween.
    if (!sequence || !child || child == sequence || child->IsNested)
        return *this;

    child->IsNested = true;
    // An endless tween would give the item no end, so it plays once. This has to come before its
    // total is read below.
    if (child->Loops == Forever)
        child->Loops = 1;
    const float start = std::max(0.0f, i_Time);
    // The item's end is fixed from the child's total at this moment, so its timing must be set
    // before it is inserted.
    sequence->AddItem({start, start + static_cast<float>(child->TotalSeconds()), child, {}});
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float i_Time, Callback<> i_Callback) const
{
    const float time = std::max(0.0f, i_Time);
    // A callback is an item of no length and without a child, both of its times being the same.
    if (TweenState* sequence = state())
        sequence->AddItem({time, time, nullptr, std::move(i_Callback)});
    return *this;
}

float TweenSequence::Duration() const
{
    return IsActive() ? state()->Duration : 0.0f;
}

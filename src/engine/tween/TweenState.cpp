/*
 * Moves one tween or sequence through time. Advance adds the frame's seconds and calls Seek or, at
 * the end, Complete, which itself seeks to infinity. Seek turns the time into a loop and a phase;
 * show eases these and passes them to the track or, without one, to the sequence's items.
 * Callbacks may kill the tween on the way, so IsLive is asked again after them.
 */
#include "engine/tween/TweenState.h"

namespace
{
constexpr double Never = std::numeric_limits<double>::infinity();
/// Keeps a tween that lasts a whole number of frames from taking one more through rounding.
constexpr double Margin = 1e-6;
}

double TweenState::TotalSeconds() const
{
    return Loops == Tween::Forever ? Never : Delay + static_cast<double>(Duration) * Loops;
}

void TweenState::Advance()
{
    double seconds = Time::Delta(Clock);
    if (!std::exchange(m_HasAdvanced, true) && Time::Frame() == m_MadeInFrame)
        seconds = Time::PreciseNow(Clock) - m_MadeAt[static_cast<int>(Clock)];
    if (m_Time + seconds + Margin >= TotalSeconds())
        Complete();
    else
        Seek(m_Time + seconds);
}

void TweenState::Seek(double i_Time)
{
    m_Time = i_Time;
    // Begin waits for the delay to end, so the start value is read only then. Once begun, a seek
    // back into the delay shows the start again.
    if (!IsLive() || (i_Time < Delay && !m_HasBegun))
        return;
    if (!std::exchange(m_HasBegun, true) && Track)
        Track->Begin(IsRelative);

    if (i_Time >= TotalSeconds())
        show(Loops - 1, 1.0f);
    else if (i_Time < Delay)
        show(0, 0.0f);
    else if (Duration <= 0.0)
        show(0, 1.0f);
    else
    {
        // With a delay of 1 and a duration of 0.5, time 2.2 gives 2.4: loop 2 at phase 0.4. The
        // cap keeps the cast within an int.
        const double passes = std::min((i_Time - Delay) / Duration, 1e9);
        show(static_cast<int>(passes), static_cast<float>(passes - std::floor(passes)));
    }
    if (IsLive())
        OnUpdate();
}

void TweenState::Complete()
{
    if (m_Time == Never) // Asked again by one of its own callbacks.
        return;
    if (Loops == Tween::Forever)
    {
        // An endless tween has no last loop, so it ends on the end of its first.
        Loops = 1;
        m_Loop = 0;
    }
    Seek(Never);
    // Read before Kill clears IsActive. A nested tween stays active, so that its sequence can
    // rewind and replay it.
    const bool reachedEnd = IsLive();
    if (!IsNested)
        Kill();
    if (reachedEnd)
        OnComplete();
}

void TweenState::Kill()
{
    IsActive = false;
    for (const Item& item : Items)
        if (item.Child)
            item.Child->Kill();
}

void TweenState::AddItem(Item i_Item)
{
    Duration = std::max(Duration, i_Item.End);
    // Items with equal starts keep the order in which they were added.
    const auto place = std::ranges::upper_bound(Items, i_Item.Start, {}, &Item::Start);
    Items.insert(place, std::move(i_Item));
}

void TweenState::show(int i_Loop, float i_Phase)
{
    const auto runsBack = [this](int i_Pass) { return LoopType == eLoopType::Yoyo && i_Pass % 2 == 1; };
    const float progress = EvaluateEase(Ease, runsBack(i_Loop) ? 1.0f - i_Phase : i_Phase);
    if (Track)
    {
        Track->Apply(LoopType == eLoopType::Incremental ? static_cast<float>(i_Loop) + progress : progress);
        return;
    }

    // Entering a later loop first plays out the old pass, then rewinds, so that items near the end
    // are not skipped. A yoyo turns round at the end without a rewind.
    if (const int earlier = std::exchange(m_Loop, i_Loop); earlier < i_Loop)
    {
        if (!runsBack(earlier))
            playItems(Duration);
        if (!runsBack(i_Loop))
            playItems(BeforeStart);
    }
    playItems(Duration * Math::Clamp01(progress));
}

void TweenState::playItems(double i_Position)
{
    const double from = std::exchange(m_Playhead, i_Position);
    if (i_Position < from)
    {
        // Backwards, so that where items overlap the earliest has the last word. Callbacks do not
        // run in this direction.
        for (size_t i = Items.size(); i-- > 0 && IsLive();)
            if (const Item& item = Items[i]; item.Child && item.Start <= from && item.End > i_Position)
                item.Child->Seek(i_Position - item.Start);
        return;
    }

    // A callback may add items, kill the sequence or move its playhead.
    for (size_t i = 0; i < Items.size() && Items[i].Start <= i_Position && IsLive(); ++i)
    {
        const Item& item = Items[i];
        // Already played. The playhead starts at -1 so that a callback at time 0 still runs.
        if (item.End <= from)
            continue;
        if (m_Playhead != i_Position)
            return;
        // Calls a copy, since the callback may add items and move the one referred to here.
        if (!item.Child)
            Callback<>{item.Call}();
        else if (item.End <= i_Position)
            item.Child->Complete();
        else
            item.Child->Seek(i_Position - item.Start);
    }
}

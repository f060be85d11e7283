/*
 * Keeps suspended coroutines in one shared list and resumes those that are due whenever Resume
 * walks it. A routine that waits hands its frame to Suspend, or to SuspendOn when it awaits
 * another routine, and Advance later resumes or destroys that frame. A state joins the list at its
 * first wait and stays until a walk finds it done, which keeps it alive while its frame is
 * destroyed.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
/// Routines add to this while it is walked, so walk it by index.
std::vector<std::shared_ptr<RoutineState>> s_Waiting;

// Empties Frame before destroying it, so a local's destructor that calls Stop finds nothing to
// destroy twice. The promise's destructor then sets IsDone.
void DestroyFrame(RoutineState& io_State)
{
    io_State.Awaited.reset();
    if (const std::coroutine_handle<> frame = std::exchange(io_State.Frame, nullptr))
        frame.destroy();
}

bool IsDue(const RoutineState& i_State)
{
    // Must come first: SuspendOn leaves the condition empty, so IsMet is null here.
    if (i_State.Awaited)
        return i_State.Awaited->IsDone;
    return i_State.SuspendedInFrame != Time::Frame() && i_State.Until.IsMet(i_State.Until.Awaiter);
}

void Advance(RoutineState& io_State)
{
    if (!io_State.Frame)
        return;
    // The test that IsDue runs may stop this very routine, so Frame is checked again after it.
    if (io_State.IsStopping || io_State.Owner.IsExpired())
        DestroyFrame(io_State);
    else if (IsDue(io_State) && io_State.Frame)
    {
        io_State.Awaited.reset();
        // Emptied before resuming, because the routine may wait again inside the call and store a
        // new frame.
        std::exchange(io_State.Frame, nullptr).resume();
    }

    // A chain of awaiting routines unwinds in one frame.
    if (io_State.IsDone && io_State.IsAwaited)
        for (size_t i = 0; i < s_Waiting.size(); ++i)
            if (s_Waiting[i]->Awaited.get() == &io_State)
                Advance(*s_Waiting[i]);
}
}

void RoutineState::Suspend(std::coroutine_handle<> i_Frame, Condition i_Until)
{
    Frame = i_Frame;
    Until = i_Until;
    SuspendedInFrame = Time::Frame();
    if (!std::exchange(IsScheduled, true))
        s_Waiting.push_back(shared_from_this());
}

void RoutineState::SuspendOn(std::coroutine_handle<> i_Frame, std::shared_ptr<RoutineState> i_Other)
{
    if (IsStopping) // It was stopped while it ran, so `Stop` could not reach this one.
        i_Other->Stop();
    i_Other->IsAwaited = true;
    Awaited = std::move(i_Other);
    Suspend(i_Frame, {});
}

void RoutineState::Stop()
{
    // A running routine has no Frame, so only the mark is left, and Advance destroys the frame
    // after the next wait.
    if (IsDone || std::exchange(IsStopping, true))
        return;
    if (Awaited)
        Awaited->Stop();
    DestroyFrame(*this);
}

void RoutineState::Fail()
{
    try
    {
        // Rethrows the current exception to learn its type, so call this only while one is being
        // handled.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("A routine ended in an error: {}", error.what());
    }
    catch (...)
    {
        Log::Error("A routine ended in an unknown error");
    }
}

Routine CallAfter(float i_Seconds, Callback<> i_Call, eClock i_Clock)
{
    co_await WaitSeconds(i_Seconds, i_Clock);
    i_Call();
}

void Routines::Resume()
{
    for (size_t i = 0; i < s_Waiting.size(); ++i)
        Advance(*s_Waiting[i]);
    std::erase_if(s_Waiting, [](const auto& i_State) { return i_State->IsDone; });
}

void Routines::StopGroup(const void* i_Group)
{
    for (size_t i = 0; i < s_Waiting.size(); ++i)
        if (s_Waiting[i]->Group == i_Group)
            s_Waiting[i]->Stop();
}

void Routines::StopAll()
{
    for (size_t i = 0; i < s_Waiting.size(); ++i)
        DestroyFrame(*s_Waiting[i]);
    s_Waiting.clear();
}

int Routines::Count()
{
    return static_cast<int>(std::ranges::count_if(s_Waiting, [](const auto& i_State) { return !i_State->IsDone; }));
}

#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <memory>

/// One run of a coroutine, shared by its frame, the scheduler and the `Task`s that refer to it.
struct RoutineState : std::enable_shared_from_this<RoutineState>
{
    /// What a suspended routine waits for, beyond the next frame.
    struct Condition
    {
        bool (*IsMet)(void*) = nullptr;
        void* Awaiter = nullptr;
    };

    void Suspend(std::coroutine_handle<> i_Frame, Condition i_Until);
    void SuspendOn(std::coroutine_handle<> i_Frame, std::shared_ptr<RoutineState> i_Other);
    void Stop();
    void Fail();

    std::coroutine_handle<> Frame; ///< Set only while suspended.
    Condition Until;
    std::shared_ptr<RoutineState> Awaited;
    Handle<const Tracked> Owner;
    const void* Group = nullptr; ///< See `Routines::StopGroup`.
    int SuspendedInFrame = 0;
    bool IsDone = false;
    bool IsStopping = false;
    bool IsScheduled = false;
    bool IsAwaited = false;
};

template <class T>
struct RoutineResult : RoutineState
{
    T Value{};
};

template <>
struct RoutineResult<void> : RoutineState
{
};

template <class T>
struct PromiseResult
{
    void return_value(T i_Value) { State->Value = std::move(i_Value); }
    std::shared_ptr<RoutineResult<T>> State = std::allocate_shared<RoutineResult<T>>(PoolAllocator<RoutineResult<T>>());
};

template <>
struct PromiseResult<void>
{
    void return_void() {}
    std::shared_ptr<RoutineResult<void>> State =
        std::allocate_shared<RoutineResult<void>>(PoolAllocator<RoutineResult<void>>());
};

/// A coroutine. It runs at once to its first wait, resumes at most once a frame, and goes on whether or not the task
/// is kept. Its owner is `this` (or its first argument) when that is `Tracked`; it never resumes once the owner is
/// gone, though its locals are then still destroyed, so guards must hold handles. Take arguments by value.
///
/// A default-made task is complete and costs nothing. Awaiting a task that was stopped gives `T{}`.
template <class T = void>
class Task
{
public:
    struct promise_type : PromiseResult<T>
    {
        promise_type() = default;

        template <class First, class... Rest>
        promise_type(First& i_First, Rest&...)
        {
            if constexpr (std::is_convertible_v<First*, const Tracked*>)
                this->State->Owner = static_cast<const Tracked*>(&i_First);
            else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, const Tracked*>)
                this->State->Owner = static_cast<const Tracked*>(i_First);
        }

        ~promise_type() { this->State->IsDone = true; }

        // Frames are reused, since routines are started and ended all through a fight.
        static void* operator new(std::size_t i_Bytes) { return BlockPool::Allocate(i_Bytes); }
        static void operator delete(void* i_Frame, std::size_t i_Bytes) noexcept { BlockPool::Free(i_Frame, i_Bytes); }

        Task get_return_object() { return Task(this->State); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->State->Fail(); }
    };

    Task() = default;

    bool IsDone() const { return !m_State || m_State->IsDone || m_State->IsStopping || m_State->Owner.IsExpired(); }

    /// Ends it where it waits, together with the task it is awaiting. A routine that is running ends at its next wait.
    void Stop() const
    {
        if (m_State)
            m_State->Stop();
    }

    T Result() const
    {
        if constexpr (!std::is_void_v<T>)
            return m_State ? m_State->Value : T{};
    }

    RoutineState* State() const { return m_State.get(); }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> i_Frame) const
    {
        i_Frame.promise().State->SuspendOn(i_Frame, m_State);
    }

private:
    explicit Task(std::shared_ptr<RoutineResult<T>> i_State) : m_State(std::move(i_State)) {}

    std::shared_ptr<RoutineResult<T>> m_State;
};

using Routine = Task<>;

/// `co_await WaitUntil([&] { return ...; })`: tests now, then once a frame.
template <class F>
struct [[nodiscard]] WaitUntil
{
    explicit WaitUntil(F i_Test, bool i_MayPassAtOnce = true) : Test(std::move(i_Test)), MayPassAtOnce(i_MayPassAtOnce)
    {
    }

    bool await_ready() { return MayPassAtOnce && Test(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> i_Frame)
    {
        const auto isMet = [](void* i_Self) -> bool { return static_cast<WaitUntil*>(i_Self)->Test(); };
        i_Frame.promise().State->Suspend(i_Frame, {isMet, this});
    }

    F Test;
    bool MayPassAtOnce;
};

template <class F>
auto WaitWhile(F i_Test)
{
    return WaitUntil([test = std::move(i_Test)]() mutable { return !test(); });
}

inline auto NextFrame()
{
    return WaitUntil([] { return true; }, false);
}

/// Waits at least until the next frame, even for 0 s.
inline auto WaitSeconds(float i_Seconds, eClock i_Clock = eClock::Scaled)
{
    // The margin keeps a wait of a whole number of frames from taking one more through rounding.
    const double end = Time::PreciseNow(i_Clock) + i_Seconds - 1e-6;
    return WaitUntil([end, i_Clock] { return !(Time::PreciseNow(i_Clock) < end); }, false);
}

/// A delayed call; `Stop` on the result cancels it.
Routine CallAfter(float i_Seconds, Callback<> i_Call, eClock i_Clock = eClock::Scaled);

/// The scheduler of waiting routines.
namespace Routines
{
/// Resumes what is due, in the order in which the routines first waited.
void Resume();
void StopGroup(const void* i_Group);
void StopAll();
int Count();
}

/*
 * Runs one command for its list and turns the outcome into a jump or a stop. The waits at the end
 * all watch IsCanceled, so a cancelled list isn't held up by them.
 */
#include "sequencing/commands/Command.h"

#include "sequencing/commands/CommandList.h"
#include "sequencing/runtime/AsyncManager.h"

namespace Ravix::Commands
{
Task<InstructionResult> Command::Schedule(Args i_Args, CommandList* i_Parent)
{
    // A previous run may have left a jump here.
    NextInstruction = m_DEFAULT_NEXT_INSTRUCTION;
    // Set before the run, because IsCanceled asks the parent.
    Parent = i_Parent;
    if (BreakPoint())
        World::RequestDebugPause();
    // A disabled command is skipped, and the list moves on by the default step.
    if (IsEnabled())
        co_await run(i_Args);

    if (IsCanceled() || NextInstruction == std::numeric_limits<int>::max())
        co_return InstructionResult::Stop;
    co_return InstructionResult::JumpTo(NextInstruction);
}

bool Command::IsCanceled() const
{
    return (Parent && Parent->IsCancelled()) || AsyncManager::ExitRequest();
}

Routine Command::yield()
{
    if (!IsCanceled())
        co_await NextFrame();
}

Routine Command::time(float i_Duration, TimeMode i_Mode)
{
    // The end time is fixed when time is called, not when the result is first awaited.
    return While([i_Mode, end = i_Mode.TimeAsDouble() + i_Duration] { return i_Mode.TimeAsDouble() < end; });
}

Routine Command::While(std::function<bool()> i_Test)
{
    co_await WaitWhile([&] { return !IsCanceled() && i_Test(); });
}

Routine Command::until(std::function<bool()> i_Test)
{
    return While(std::not_fn(std::move(i_Test)));
}
}

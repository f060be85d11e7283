/*
 * Steps through the commands by index, letting each result choose the next, until the index leaves
 * the list, a result stops it or the run is cancelled.
 */
#include "sequencing/commands/CommandList.h"

namespace Ravix::Commands
{
Routine CommandList::Run(Args i_Args, std::shared_ptr<ICancellable> i_Cancellable, int i_FromIndex)
{
    if (m_IsRunning)
        co_return;
    m_Cancellable = std::move(i_Cancellable);
    m_IsRunning = true;
    m_RunningIndex = std::max(0, i_FromIndex);
    // Cleared before the start event, so a Cancel from a listener still counts.
    m_IsStopped = false;
    EventStartRunning.Raise();

    while (m_RunningIndex >= 0 && m_RunningIndex < Length())
    {
        if (IsCancelled())
        {
            m_IsStopped = true;
            break;
        }
        InstructionResult result = InstructionResult::Default;
        // An empty slot keeps the default result and moves on by one.
        if (Command* command = Get(m_RunningIndex))
        {
            EventRunInstruction.Raise(m_RunningIndex);
            result = co_await command->Schedule(i_Args, this);
        }
        if (result.DontContinue)
            break;
        // The clamp keeps the sum from overflowing while still allowing any exit: in a list of 4,
        // a jump of 100 from index 1 gives 5, past the end.
        m_RunningIndex += std::clamp(result.NextInstruction, -Length(), Length());
    }

    m_IsRunning = false;
    EventEndRunning.Raise();
}
}

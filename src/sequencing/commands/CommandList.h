#pragma once

#include "engine/core/Event.h"
#include "sequencing/commands/Command.h"
#include "sequencing/runtime/ICancellable.h"

namespace Ravix::Commands
{
/// Runs commands in order. If none of them waits, the whole run happens inside the call.
class CommandList : public PolymorphicObjectObjectList<Command>, public ICancellable
{
public:
    using PolymorphicObjectObjectList::PolymorphicObjectObjectList;

    /// Does nothing while a run is in progress.
    Routine Run(Args i_Args, std::shared_ptr<ICancellable> i_Cancellable, int i_FromIndex);
    Routine Run(const Args& i_Args, int i_FromIndex = 0) { return Run(i_Args, nullptr, i_FromIndex); }
    void Cancel() { m_IsStopped = true; }

    bool IsRunning() const { return m_IsRunning; }
    bool IsStopped() const { return m_IsStopped; }
    bool IsCancelled() const override { return m_IsStopped || (m_Cancellable && m_Cancellable->IsCancelled()); }
    ICancellable* Cancellable() const { return m_Cancellable.get(); }
    int RunningIndex() const { return m_RunningIndex; }

    Event<> EventStartRunning;
    Event<> EventEndRunning;
    /// With the index of the command that is about to be scheduled.
    Event<int> EventRunInstruction;

private:
    std::shared_ptr<ICancellable> m_Cancellable;
    int m_RunningIndex = 0;
    bool m_IsRunning = false;
    bool m_IsStopped = false;
};
}

#pragma once

#include "framework/time/TimeMode.h"
#include "sequencing/runtime/Args.h"
#include "sequencing/runtime/PolymorphicObject.h"

namespace Ravix::Commands
{
class CommandList;

/// Tells a list where to go after a command. One that was cut short answers with the default, which stops the list.
struct InstructionResult
{
    static const InstructionResult Default;
    static const InstructionResult Stop;

    static InstructionResult JumpTo(int i_Step) { return {i_Step, false}; }
    static InstructionResult StopPropagation() { return {}; }

    int NextInstruction = 1; ///< Relative to the command's own index.
    bool DontContinue = true;
};

inline const InstructionResult InstructionResult::Default{1, false};
inline const InstructionResult InstructionResult::Stop{1, true};

namespace CommandUtility
{
inline constexpr std::string_view CN_Default = "Default";
}

/// One step of an authored list. A command that finishes at once returns `m_DefaultResult` from `run`.
class Command : public PolymorphicObject<Command>
{
public:
    /// Every command has the common fields, whether or not its `Describe` names its base.
    using AlwaysDescribed = Command;

    /// The label that editing tools show.
    virtual std::string CMD_NAME() const = 0;

    /// For `CommandList`.
    Task<InstructionResult> Schedule(Args i_Args, CommandList* i_Parent);

    bool IsCanceled() const;

    /// `run` may change it to steer the list; the largest integer ends the run.
    int NextInstruction = m_DEFAULT_NEXT_INSTRUCTION;
    Handle<CommandList> Parent;

protected:
    static constexpr int m_DEFAULT_NEXT_INSTRUCTION = 1;
    static constexpr TimeMode m_DefaultTime{};
    static inline const Routine m_DefaultResult;

    virtual Routine run(const Args& i_Args) = 0;

    // Waits for commands that take time. Each ends early when the command is cancelled.
    Routine yield();
    Routine nextFrame() { return yield(); }
    Routine time(float i_Duration, TimeMode i_Mode = m_DefaultTime);
    Routine While(std::function<bool()> i_Test);
    Routine until(std::function<bool()> i_Test);

    bool m_IsCommandComplete = false;
};
}

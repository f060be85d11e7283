#pragma once

#include "sequencing/commands/CommandList.h"
#include "sequencing/runners/TRun.h"

namespace Ravix::Commands
{
class RunnerCommandList : public TRunner<CommandList>
{
public:
    void Cancel();
};

/// A command list as assets hold it: a JSON list of commands. Every run gets a fresh copy.
class RunCommandList : public TRun<CommandList>
{
public:
    static constexpr int PREWARM_COUNTER = 5;

    RunCommandList() = default;
    explicit RunCommandList(CommandList::Entries i_Instructions);
    explicit RunCommandList(const CommandList& i_List) : RunCommandList(i_List.All()) {}

    SceneObject* Template() const override;

    Routine Run(const Args& i_Args, const RunnerConfig& i_Config = RunnerConfig::Default) const;
    static Routine Run(Args i_Args, SceneObject* i_Template, RunnerConfig i_Config = RunnerConfig::Default);
    /// Makes the template and the copies that runs take, so that a run in a frame that should cost nothing doesn't.
    void Prepare(const RunnerConfig& i_Config = RunnerConfig::Default) const;

    std::string ToString() const;
};
}

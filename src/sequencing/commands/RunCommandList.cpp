/*
 * Runs an authored command list on a copy of its template. The member Run finds the template and
 * passes it to the static one, which picks a runner, awaits its list and then destroys the
 * runner's scene object.
 */
#include "sequencing/commands/RunCommandList.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

namespace Ravix::Commands
{
void RunnerCommandList::Cancel()
{
    if (Value())
        Value()->Cancel();
}

RunCommandList::RunCommandList(CommandList::Entries i_Instructions)
    : TRun(std::make_shared<CommandList>(std::move(i_Instructions)))
{
}

SceneObject* RunCommandList::Template() const
{
    return templateOf<RunnerCommandList>();
}

Routine RunCommandList::Run(const Args& i_Args, const RunnerConfig& i_Config) const
{
    // An empty list returns a finished routine without asking for a template.
    return Value().Length() == 0 ? Routine() : Run(i_Args, Template(), i_Config);
}

void RunCommandList::Prepare(const RunnerConfig& i_Config) const
{
    // Uses the same template and count as Run, so the copies made here suit its Pick.
    if (Value().Length() > 0)
        RunnerCommandList::Prepare(Template(), i_Config, PREWARM_COUNTER);
}

// Arguments and config are taken by value because the coroutine may outlive the caller's own.
Routine RunCommandList::Run(Args i_Args, SceneObject* i_Template, RunnerConfig i_Config)
{
    const auto* authored = i_Template ? i_Template->GetComponent<RunnerCommandList>() : nullptr;
    if (!authored || !authored->Value() || authored->Value()->Length() == 0)
        co_return;

    auto* runner = RunnerCommandList::Pick<RunnerCommandList>(i_Template, i_Config, PREWARM_COUNTER);
    // Commands may keep state in their fields, so a copy is used only once.
    const RunnerLease lease(runner, [](Runner* i_Used) { Destroy(i_Used->GetSceneObject()); });
    // The lease lives in the coroutine, so the copy lasts until the awaited list is done.
    if (runner)
        co_await runner->Value()->Run(i_Args, i_Config.Cancellable(), 0);
}

std::string RunCommandList::ToString() const
{
    const Command* first = Value().Get(0);
    const std::string title = first ? first->Title() : "";
    // Three commands show the first one's title followed by "+2".
    return Value().Length() > 1 ? fmt::format("{0} +{1}", title, Value().Length() - 1) : title;
}
}

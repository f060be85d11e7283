/*
 * Checks an authored list of conditions on a runner picked from its template, and gives the runner
 * back afterwards.
 */
#include "sequencing/conditions/RunConditionsList.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Commands
{
RunConditionsList::RunConditionsList(ConditionList::Entries i_Conditions)
    : TRun(std::make_shared<ConditionList>(std::move(i_Conditions)))
{
}

SceneObject* RunConditionsList::Template() const
{
    return templateOf<RunnerConditionsList>();
}

bool RunConditionsList::Check(const Args& i_Args, const RunnerConfig& i_Config) const
{
    // No conditions means a pass, and the template isn't even asked for.
    return Value().Length() == 0 || Check(i_Args, Template(), i_Config);
}

bool RunConditionsList::Check(const Args& i_Args, SceneObject* i_Template, const RunnerConfig& i_Config)
{
    const auto* authored = i_Template ? i_Template->GetComponent<RunnerConditionsList>() : nullptr;
    // A missing template or list also passes, as an empty one does.
    if (!authored || !authored->Value() || authored->Value()->Length() == 0)
        return true;

    auto* runner = RunnerConditionsList::Pick<RunnerConditionsList>(i_Template, i_Config, PREWARM_COUNTER);
    // Restored when the scope ends, after the result has been worked out, where command lists
    // destroy their copy.
    const RunnerLease lease(runner, Runner::Restore);
    // Unlike a missing template, a failed pick makes the check fail.
    return runner && runner->Value()->Check(i_Args, eCheckMode::And);
}
}

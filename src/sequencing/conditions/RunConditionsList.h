/*
 * Declares a condition list that assets can hold, and the runner type that carries its copies.
 */
#pragma once

#include "sequencing/conditions/Condition.h"
#include "sequencing/runners/TRun.h"

namespace Ravix::Commands
{
class RunnerConditionsList : public TRunner<ConditionList>
{
};

/// Conditions as assets hold them: a JSON list, all of which must hold.
class RunConditionsList : public TRun<ConditionList>
{
public:
    // Handed to Pick as its prewarm count. A check ends within the call, so its runner is soon
    // given back.
    static constexpr int PREWARM_COUNTER = 1;

    RunConditionsList() = default;
    explicit RunConditionsList(ConditionList::Entries i_Conditions);

    SceneObject* Template() const override;

    bool Check(const Args& i_Args, const RunnerConfig& i_Config = RunnerConfig::Default) const;
    // For callers that hold only a template, which may be null.
    static bool Check(const Args& i_Args, SceneObject* i_Template,
                      const RunnerConfig& i_Config = RunnerConfig::Default);
};
}

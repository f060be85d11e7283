#pragma once

#include "engine/core/WorldLocal.h"
#include "sequencing/runners/RunnerConfig.h"
#include "sequencing/runners/RunnerPool.h"

#include <map>

namespace Ravix::Commands
{
/// Carries one run's own copy of an authored value, so that several fighters can run the same asset at once.
class Runner : public Component
{
public:
    /// By the template's instance id.
    static inline WorldLocal<std::map<int, RunnerPool>> Pool;

    static void Restore(Runner* i_Runner);
    /// Replaces the copies that runs have used up, in every pool. Copying costs memory, so this is for a frame that
    /// spends some anyway, such as one in which an action starts.
    static void TopUpPools();
    /// Ends a template, its pool and all its copies.
    static void DestroyTemplate(const Handle<SceneObject>& i_Template);

    Handle<SceneObject> Template; ///< What a copy was made from; empty on the template itself.

protected:
    static SceneObject* createTemplateObject();
    static Runner* pick(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter);
    /// The template's pool, made with its copies if it is missing; null without a template.
    static RunnerPool* poolOf(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter);
};

/// `R` is the concrete runner class, in both functions.
template <class T>
class TRunner : public Runner
{
public:
    static void Describe(Fields<TRunner>& i_Fields) { i_Fields.Add("m_Value", &TRunner::m_Value); }

    /// The template shares the value; its copies get deep copies.
    template <class R>
    static SceneObject* CreateTemplate(std::shared_ptr<T> i_Value)
    {
        SceneObject* object = createTemplateObject();
        object->AddComponent<R>()->m_Value = std::move(i_Value);
        return object;
    }

    /// A placed and active copy, or null without a template.
    template <class R>
    static R* Pick(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter)
    {
        return dynamic_cast<R*>(pick(i_Template, i_Config, i_PrewarmCounter));
    }

    /// Makes the template's pool now, so that its first run need not.
    static void Prepare(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter)
    {
        poolOf(i_Template, i_Config, i_PrewarmCounter);
    }

    T* Value() const { return m_Value.get(); }

private:
    std::shared_ptr<T> m_Value;
};

/// Disposes of a picked runner when the run is over, however it ends.
class RunnerLease
{
public:
    RunnerLease(Runner* i_Runner, void (*i_Dispose)(Runner*)) : m_Runner(i_Runner), m_Dispose(i_Dispose) {}
    RunnerLease(const RunnerLease&) = delete;
    RunnerLease& operator=(const RunnerLease&) = delete;

    ~RunnerLease()
    {
        if (m_Runner)
            m_Dispose(m_Runner);
    }

private:
    Handle<Runner> m_Runner;
    void (*m_Dispose)(Runner*);
};
}

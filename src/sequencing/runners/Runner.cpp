/*
 * Lends out copies of templates through one pool per template. `pick` finds or makes the pool,
 * takes a copy, places it and switches it on; `Restore` hands it back to the pool it came from.
 */
#include "sequencing/runners/Runner.h"

#include "engine/scene/Scene.h"

namespace Ravix::Commands
{
void Runner::Restore(Runner* i_Runner)
{
    if (!i_Runner)
        return;
    // Without a template there is no pool to return to, so the object is destroyed instead.
    if (!i_Runner->Template)
        Destroy(i_Runner->GetSceneObject());
    else if (const auto pool = Pool->find(i_Runner->Template.Id()); pool != Pool->end())
        pool->second.Restore(i_Runner->GetSceneObject());
}

void Runner::TopUpPools()
{
    for (auto& [id, pool] : *Pool)
        pool.TopUp();
}

void Runner::DestroyTemplate(const Handle<SceneObject>& i_Template)
{
    // Erased before the handle is tested, so the pool goes even if the template is already gone.
    Pool->erase(i_Template.Id());
    if (i_Template)
        Destroy(i_Template->Parent());
}

SceneObject* Runner::createTemplateObject()
{
    SceneObject* container = SceneObject::Create();
    container->SetFlags(eObjectFlags::HiddenAndUnsaved);
    container->SetName(std::to_string(container->InstanceId()));
    return SceneObject::Create("Template", container->GetTransform());
}

RunnerPool* Runner::poolOf(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter)
{
    if (!i_Template)
        return nullptr;
    // Names are given only while the pool is missing, so later runs with another name rename
    // nothing.
    if (!Pool->contains(i_Template->InstanceId()))
    {
        i_Template->SetName(i_Config.Name());
        if (SceneObject* container = i_Template->Parent())
            container->SetName(i_Config.Name());
    }
    // An existing pool is returned as it is, and the prewarm count of a later call has no effect.
    return &Pool->try_emplace(i_Template->InstanceId(), *i_Template, i_PrewarmCounter).first->second;
}

Runner* Runner::pick(SceneObject* i_Template, const RunnerConfig& i_Config, int i_PrewarmCounter)
{
    RunnerPool* pool = poolOf(i_Template, i_Config, i_PrewarmCounter);
    Runner* runner = pool ? pool->Pick() : nullptr;
    if (!runner)
        return nullptr;

    const auto& [position, rotation, parent] = i_Config.Location();
    Transform* transform = runner->GetTransform();
    if (parent)
    {
        transform->SetPose(parent->TransformPoint(position), parent->Rotation() * rotation);
        transform->SetParent(parent);
    }
    else
        transform->SetPose(position, rotation);
    // Switched on last, so that the copy wakes in its final place.
    runner->GetSceneObject()->SetActive(true);
    return runner;
}
}

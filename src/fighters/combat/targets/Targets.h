#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Ravix::Game::Combats::Targets
{
/// The opponents that a fighter could fight, and the one that its strikes are aimed at.
class Targets
{
public:
    using Candidates = std::vector<Handle<SceneObject>>;

    SceneObject* Primary() const { return m_Primary; }
    /// A primary target is always a candidate too.
    void SetPrimary(SceneObject* i_Target);

    /// Oldest first, none of them destroyed.
    const Candidates& List();
    void CleanNulls();
    void AddTarget(SceneObject* i_Target);
    void RemoveTarget(SceneObject* i_Target);

    /// With the new primary target, which may be none.
    Event<SceneObject*> OnChangeTarget;
    Event<SceneObject*> OnTargetAdd;
    Event<SceneObject*> OnTargetRemove;

private:
    bool contains(const SceneObject* i_Target) const;

    Handle<SceneObject> m_Primary;
    Candidates m_List;
};
}

/*
 * Keeps a fighter's candidates free of duplicates, together with its primary target, and raises an
 * event after each change made through its setters. Destroyed entries are dropped silently
 * whenever the list is read, added to or removed from.
 */
#include "fighters/combat/targets/Targets.h"

namespace Ravix::Game::Combats::Targets
{
void Targets::SetPrimary(SceneObject* i_Target)
{
    if (i_Target == m_Primary)
        return;
    m_Primary = i_Target;
    // A target that joins the list this way is announced by OnChangeTarget alone.
    if (i_Target && !contains(i_Target))
        m_List.emplace_back(i_Target);
    OnChangeTarget.Raise(i_Target);
}

const Targets::Candidates& Targets::List()
{
    CleanNulls();
    return m_List;
}

void Targets::CleanNulls()
{
    std::erase_if(m_List, [](const Handle<SceneObject>& i_Each) { return !i_Each; });
}

void Targets::AddTarget(SceneObject* i_Target)
{
    CleanNulls();
    if (!i_Target || contains(i_Target))
        return;
    m_List.emplace_back(i_Target);
    OnTargetAdd.Raise(i_Target);
}

void Targets::RemoveTarget(SceneObject* i_Target)
{
    CleanNulls();
    if (std::erase(m_List, i_Target) == 0)
        return;
    // The entry has already left the list, so a listener that looks for a new primary target
    // during OnChangeTarget cannot find it there. OnTargetRemove follows afterwards.
    if (i_Target == m_Primary)
        SetPrimary(nullptr);
    OnTargetRemove.Raise(i_Target);
}

bool Targets::contains(const SceneObject* i_Target) const
{
    return std::ranges::find(m_List, i_Target, &Handle<SceneObject>::Get) != m_List.end();
}
}

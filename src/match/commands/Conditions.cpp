/*
 * Answers yes-or-no questions about the target or about a chosen object, reading state and
 * changing none. Something missing counts as a plain no, so a false answer does not tell an absent
 * object from one that fails the test.
 */
#include "match/commands/Conditions.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"

namespace Ravix::Commands
{
REGISTER_TYPE(ConditionIsTargetCharacterStunned);
REGISTER_TYPE(ConditionsIsTargetACharacter);
REGISTER_TYPE(ConditionSceneObjectActive);

using Game::Characters::TCharacter;

bool ConditionIsTargetCharacterStunned::Run(const Args& i_Args) const
{
    const auto* fighter = i_Args.GetComponentFromTarget<TCharacter>();
    // The null test comes first, so a target that is no fighter answers false before any state is
    // read.
    return fighter && fighter->State() == Game::Characters::eCharacterState::Stunned;
}

bool ConditionsIsTargetACharacter::Run(const Args& i_Args) const
{
    return i_Args.GetComponentFromTarget<TCharacter>() != nullptr;
}

void ConditionSceneObjectActive::Describe(Fields<ConditionSceneObjectActive>& i_Fields)
{
    i_Fields.Add("m_Object", &ConditionSceneObjectActive::m_Object);
}

std::string ConditionSceneObjectActive::CONDITION_TITLE() const
{
    return "Is Active " + m_Object.ToString();
}

bool ConditionSceneObjectActive::Run(const Args& i_Args) const
{
    const SceneObject* object = m_Object.Get(i_Args);
    // Asks about the whole chain of parents: an object that is itself switched on still answers
    // false under a parent that is off.
    return object && object->IsActiveInHierarchy();
}
}

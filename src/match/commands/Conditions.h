/*
 * Declares conditions that test the call's target or an object picked by a property. Each
 * overrides a private Run, so it is reached through the Condition base, and gives a title as its
 * label.
 */
#pragma once

#include "sequencing/conditions/Condition.h"
#include "sequencing/getters/PropertyGetSceneObject.h"

namespace Ravix::Commands
{
/// What offers a take-down.
class ConditionIsTargetCharacterStunned final : public Condition
{
public:
    std::string CONDITION_TITLE() const override { return "Is Target Character Stunned"; }

private:
    bool Run(const Args& i_Args) const override;
};

// True for a target that carries a TCharacter, whatever its state, dead or stunned included.
class ConditionsIsTargetACharacter final : public Condition
{
public:
    std::string CONDITION_TITLE() const override { return "Is Target A Character"; }

private:
    bool Run(const Args& i_Args) const override;
};

/// The object is active, and so are all its parents.
class ConditionSceneObjectActive final : public Condition
{
public:
    static void Describe(Fields<ConditionSceneObjectActive>& i_Fields);
    std::string CONDITION_TITLE() const override;

private:
    bool Run(const Args& i_Args) const override;

    GetProperty::PropertyGetSceneObject m_Object;
};
}

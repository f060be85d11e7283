#pragma once

#include "sequencing/runtime/Args.h"
#include "sequencing/runtime/PolymorphicObject.h"

namespace Ravix::Commands
{
/// An authored test of a run's self and target.
class Condition : public PolymorphicObject<Condition>
{
public:
    /// Every condition has the common fields, whether or not its `Describe` names its base.
    using AlwaysDescribed = Condition;

    static void Describe(Fields<Condition>& i_Fields);

    /// The label that editing tools show.
    virtual std::string CONDITION_TITLE() const = 0;

    /// A disabled condition answers with its sign.
    bool Check(const Args& i_Args) const;

protected:
    virtual bool Run(const Args& i_Args) const = 0;

private:
    bool m_Sign = true; ///< False negates the test.
};

enum class eCheckMode
{
    And,
    Or
};

class ConditionList : public PolymorphicObjectObjectList<Condition>
{
public:
    using PolymorphicObjectObjectList::PolymorphicObjectObjectList;

    /// Stops at the first condition that decides.
    bool Check(const Args& i_Args, eCheckMode i_Mode) const;
};
}

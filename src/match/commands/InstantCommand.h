#pragma once

#include "fighters/character/TCharacter.h"
#include "sequencing/commands/Command.h"
#include "sequencing/getters/PropertyGetSceneObject.h"

namespace Ravix::Commands
{
using Game::Characters::TCharacter;
using GetProperty::PropertyGetSceneObject;

/// A command that does all its work inside the call. One whose object, fighter or component is missing does nothing.
class InstantCommand : public Command
{
protected:
    virtual void perform(const Args& i_Args) const = 0;

    static TCharacter* selfFighter(const Args& i_Args) { return i_Args.GetComponentFromSelf<TCharacter>(); }
    static bool isPlayer(const TCharacter* i_Fighter) { return i_Fighter && i_Fighter->IsPlayer(); }

    /// A character component of self's fighter.
    template <class T>
    static T* selfComponent(const Args& i_Args)
    {
        TCharacter* fighter = selfFighter(i_Args);
        return fighter ? fighter->RequestComponent<T>() : nullptr;
    }

private:
    Routine run(const Args& i_Args) final
    {
        perform(i_Args);
        return m_DefaultResult;
    }
};
}

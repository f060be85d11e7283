/*
 * Gives pilots a set of hooks that do nothing by default, apart from the two that store the
 * fighter.
 */
#pragma once

#include "engine/scene/Component.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Characters
{
/// A fighter's pilot. It acts only when the fighter calls it.
class TLogic : public Component
{
public:
    TCharacter* Character() const { return m_Character; }

    // An override has to call the base, or Character() is not set by this hook.
    virtual void OnStartUp(TCharacter* i_Character);
    virtual void OnActivate(TCharacter* i_Character);
    virtual void OnDeactivate() {}
    virtual void OnCharacterLoad() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPause() {}

private:
    Handle<TCharacter> m_Character;
};
}

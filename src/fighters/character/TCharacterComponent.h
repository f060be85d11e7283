/*
 * Declares the calls that a fighter makes on its parts, with a base class that answers them.
 * OnStartUp comes at creation, OnActivate and OnDeactivate with each enabling and disabling, and
 * OnStart on the first frame. The base class leaves the hooks empty except the two that receive
 * the fighter, so a part overrides just what it needs.
 */
#pragma once

#include "engine/scene/Component.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Characters
{
/// What happens to a fighter.
class ICharacterEvents
{
public:
    /// Three passes: every listener has had one before any has the next.
    virtual void OnPreBuild(const TBuildData& i_BuildData) = 0;
    virtual void OnBuild(const TBuildData& i_BuildData) = 0;
    virtual void OnPostBuild(const TBuildData& i_BuildData) = 0;
    virtual void OnCharacterLoad() = 0;
    // Comes once the weapon's equip commands have ended, when the weapon is already in the
    // equipped set. The prop is null if the weapon was equipped without an instance.
    virtual void OnWeaponEquipped(IWeapon* i_Weapon, SceneObject* i_Prop) = 0;
    virtual void OnWeaponUnEquipped(IWeapon* i_Weapon) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnStunned() = 0;
    virtual void OnKilled() = 0;

protected:
    // Protected and not virtual, so outside code can't delete a part through this interface.
    ~ICharacterEvents() = default;
};

/// A part that acts only when its fighter calls it.
class ICharacterComponent : public ICharacterEvents
{
public:
    virtual TCharacter* Character() const = 0;
    virtual void OnStartUp(TCharacter* i_Character) = 0;
    virtual void OnActivate(TCharacter* i_Character) = 0;
    virtual void OnStart() = 0;
    virtual void OnDeactivate() = 0;
    virtual void OnDestroyed() = 0;
    // Called after the kernel, the animation and the logic have had their update, and not while
    // the fighter is paused or unloaded.
    virtual void OnUpdate() = 0;

protected:
    ~ICharacterComponent() = default;
};

class TCharacterComponent : public Component, public ICharacterComponent
{
public:
    // Null until OnStartUp or OnActivate has run.
    TCharacter* Character() const final { return m_Character; }

    void OnStartUp(TCharacter* i_Character) override;
    void OnActivate(TCharacter* i_Character) override;
    void OnStart() override {}
    void OnDeactivate() override {}
    void OnDestroyed() override {}
    void OnPreBuild(const TBuildData&) override {}
    void OnBuild(const TBuildData&) override {}
    void OnPostBuild(const TBuildData&) override {}
    void OnCharacterLoad() override {}
    void OnUpdate() override {}
    void OnPause() override {}
    void OnResume() override {}
    void OnWeaponEquipped(IWeapon*, SceneObject*) override {}
    void OnWeaponUnEquipped(IWeapon*) override {}
    void OnStunned() override {}
    void OnKilled() override {}

private:
    Handle<TCharacter> m_Character;
};
}

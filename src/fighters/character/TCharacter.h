#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"
#include "fighters/character/Posture.h"
#include "fighters/character/SuperHandler.h"
#include "fighters/character/TCharacterComponent.h"
#include "fighters/character/TEntity.h"
#include "sequencing/locations/IUpright.h"

namespace Ravix::Game::Characters
{
class CharacterModel;

BOOST_DEFINE_ENUM_CLASS(eCharacterState, Alive, Stunned, Dead)

/// A fighter, with its origin between its feet. It hands each engine hook on to its parts in a fixed order, and none of
/// them ticks by itself. It is built while the view is covered, and ticks once it is loaded.
class TCharacter : public Entities::TEntity, public IUpright
{
public:
    static void Describe(Fields<TCharacter>& i_Fields);

    void SetRefs() override;
    void OnValidate() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroying() override;

    void Build(std::shared_ptr<TBuildData> i_BuildData);
    void Load();
    virtual void Stun();
    virtual void Kill();
    void OnLand(float i_Velocity) { EventLand.Raise(i_Velocity); }

    virtual bool IsPlayer() const = 0;
    eCharacterState State() const { return m_State; }
    /// Neither stunned nor dead.
    bool IsAlive() const { return m_State == eCharacterState::Alive; }
    bool IsDead() const { return m_State == eCharacterState::Dead; }
    bool IsLoaded() const { return m_IsLoaded; }
    bool IsPaused() const { return m_IsPaused; }
    /// Null until it is built.
    const TBuildData* BuildData() const { return m_BuildData.get(); }

    Commands::TimeMode GetTime() const override { return m_Time; }
    Transform* MyTransform() const override { return GetTransform(); }

    /// Null until it is built.
    AnimationController* GetAnimationController() const;
    /// Null for a fighter that can't move.
    ICharacterKernel* GetKernel() const { return m_Kernel; }
    Combat* GetCombat() const { return m_Combat; }
    TCharacterStateMachine* StateMachine() const { return m_StateMachine; }
    TLogic* Logic() const { return m_Logic; }
    Posture& GetPosture() { return m_Posture; }
    const Posture& GetPosture() const { return m_Posture; }
    SuperHandler& GetSuperHandler() { return m_SuperHandler; }

    /// The first of its character components that is a `T`, or null.
    template <class T>
    T* RequestComponent()
    {
        const auto matches = [](ICharacterComponent* i_Each) { return dynamic_cast<T*>(i_Each) != nullptr; };
        return dynamic_cast<T*>(requestComponent(typeid(T), matches));
    }

    /// With the vertical speed.
    Event<float> EventLand;

protected:
    virtual void onPause();
    virtual void onResume();

private:
    bool hasRequiredParts() const { return m_Model && m_StateMachine && m_Combat && m_Logic; }
    bool isTicking() const { return m_IsLoaded && !m_IsPaused; }
    void setupComponents();
    void onEquipWeapon(IWeapon* i_Weapon, SceneObject* i_Prop);
    void onUnEquipWeapon(IWeapon* i_Weapon);
    ICharacterComponent* requestComponent(const std::type_info& i_Class, bool (*i_Matches)(ICharacterComponent*));

    template <class Hook, class... Values>
    void tellComponents(Hook i_Hook, const Values&... i_Values);

    Commands::TimeMode m_Time;
    Handle<CharacterModel> m_Model;
    Handle<TCharacterStateMachine> m_StateMachine;
    Handle<Combat> m_Combat;
    Handle<TLogic> m_Logic;
    std::vector<Handle<ICharacterComponent>> m_Components; ///< Found at creation, unless authored.

    Posture m_Posture;
    SuperHandler m_SuperHandler;
    std::vector<std::pair<const std::type_info*, Handle<ICharacterComponent>>> m_ComponentCache;
    Handle<ICharacterKernel> m_Kernel;
    std::shared_ptr<TBuildData> m_BuildData;
    eCharacterState m_State = eCharacterState::Alive;
    bool m_IsLoaded = false;
    bool m_IsPaused = false;
};
}

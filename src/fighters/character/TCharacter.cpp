/*
 * Passes each engine hook on to the kernel, combat, state machine, logic and components of a
 * fighter. Build stores the data that Load requires, and Load sets the flag that lets the frame
 * hooks through; a pause holds them back again. Because Build refuses a fighter that lacks a
 * required part, the frame hooks use those parts without testing them. The kernel is optional and
 * is tested at each use.
 */
#include "fighters/character/TCharacter.h"

#include "animation/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "fighters/character/BuildData.h"
#include "fighters/character/CharacterModel.h"
#include "fighters/combat/Combat.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/pilots/TLogic.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/utils/StaticString.h"

namespace Ravix::Game::Characters
{
using RavixSDK::GameManagerBase;

void TCharacter::Describe(Fields<TCharacter>& i_Fields)
{
    i_Fields.Add("m_Time", &TCharacter::m_Time)
        .Add("m_Model", &TCharacter::m_Model)
        .Add("m_StateMachine", &TCharacter::m_StateMachine)
        .Add("m_Combat", &TCharacter::m_Combat)
        .Add("m_Logic", &TCharacter::m_Logic)
        .Add("m_Components", &TCharacter::m_Components);
}

// Calls one member function on each component in list order, passing over empty handles. The list
// is walked directly, so a hook must not add to it or remove from it.
template <class Hook, class... Values>
void TCharacter::tellComponents(Hook i_Hook, const Values&... i_Values)
{
    for (ICharacterComponent* component : m_Components)
        if (component)
            (component->*i_Hook)(i_Values...);
}

void TCharacter::SetRefs()
{
    // Only empty handles are filled, so a part that was authored in content wins over one found
    // among the children.
    const auto findIfUnset = [this]<class T>(Handle<T>& o_Part) {
        if (!o_Part)
            o_Part = GetComponentInChildren<T>();
    };
    findIfUnset(m_Model);
    findIfUnset(m_StateMachine);
    findIfUnset(m_Combat);
    findIfUnset(m_Logic);
}

void TCharacter::OnValidate()
{
    if (!hasRequiredParts())
        Log::Error("The fighter {} needs a model holder, a state machine, a combat record and a logic", Name());
}

// Runs at creation and again at each enabling. The kernel is looked up every time, but the
// component list is filled only while it is empty, which keeps an authored list and its order and
// avoids duplicates.
void TCharacter::setupComponents()
{
    m_Kernel = GetComponentInChildren<ICharacterKernel>();
    if (m_Components.empty())
        for (ICharacterComponent* component : GetComponentsInChildren<ICharacterComponent>())
            m_Components.emplace_back(component);
}

void TCharacter::OnCreated()
{
    // OnValidate is called here for its error message. Nothing is started up, and OnEnabled,
    // OnDisabled and Build make the same test for themselves.
    if (!hasRequiredParts())
        return OnValidate();
    setupComponents();
    if (m_Kernel)
        m_Kernel->OnStartup(this);
    m_Combat->OnStartUp(this);
    m_StateMachine->OnStartUp(this);
    m_Logic->OnStartUp(this);
    tellComponents(&ICharacterComponent::OnStartUp, this);
}

void TCharacter::OnEnabled()
{
    if (!hasRequiredParts())
        return;
    // A stunned or killed fighter counts as alive again once it is enabled. Its posture is reset
    // later, by Load.
    m_State = eCharacterState::Alive;
    setupComponents();
    if (m_Kernel)
        m_Kernel->EnableKernel(this);
    m_Combat->EnableCombat(this);
    m_StateMachine->EnableStateMachine(this);
    m_SuperHandler.OnActivate(this);
    m_Logic->OnActivate(this);
    tellComponents(&ICharacterComponent::OnActivate, this);

    // These four subscriptions are paired with the removals in OnDisabled. A new one needs its
    // counterpart there, or enabling the fighter again would subscribe it twice.
    m_Combat->OnWeaponEquipped.Subscribe(this, &TCharacter::onEquipWeapon);
    m_Combat->OnWeaponUnequipped.Subscribe(this, &TCharacter::onUnEquipWeapon);
    GameManagerBase::OnGamePause.Subscribe(this, &TCharacter::onPause);
    GameManagerBase::OnGameUnPause.Subscribe(this, &TCharacter::onResume);
}

void TCharacter::OnFirstFrame()
{
    tellComponents(&ICharacterComponent::OnStart);
}

void TCharacter::OnFixedStep()
{
    if (!isTicking())
        return;
    if (m_Kernel)
        m_Kernel->OnFixedUpdate();
    m_Logic->OnFixedUpdate();
}

void TCharacter::OnFrame()
{
    if (!isTicking())
        return;
    if (m_Kernel)
        m_Kernel->OnUpdate();
    if (AnimationController* animation = GetAnimationController())
        animation->OnUpdate();
    m_Logic->OnUpdate();
    tellComponents(&ICharacterComponent::OnUpdate);
}

void TCharacter::OnLateFrame()
{
    if (!isTicking())
        return;
    if (m_Kernel)
        m_Kernel->OnLateUpdate();
    // The order matters: combat recalculates the resources, the state machine then moves on, and
    // the super handler reads the resulting state and phase. It also empties the super energy
    // after combat has recalculated it, so what was regained in this frame doesn't stay.
    m_Combat->onLateUpate();
    m_StateMachine->OnUpdate();
    m_SuperHandler.OnUpdate();
    m_Logic->OnLateUpdate();
}

void TCharacter::OnDisabled()
{
    if (!hasRequiredParts())
        return;
    if (m_Kernel)
        m_Kernel->DisableKernel();
    m_Combat->DisableCombat();
    m_StateMachine->DisableStateMachine();
    m_Logic->OnDeactivate();
    tellComponents(&ICharacterComponent::OnDeactivate);

    m_Combat->OnWeaponEquipped.UnsubscribeAll(this);
    m_Combat->OnWeaponUnequipped.UnsubscribeAll(this);
    GameManagerBase::OnGamePause.UnsubscribeAll(this);
    GameManagerBase::OnGameUnPause.UnsubscribeAll(this);
}

void TCharacter::OnDestroying()
{
    tellComponents(&ICharacterComponent::OnDestroyed);
}

void TCharacter::Build(std::shared_ptr<TBuildData> i_BuildData)
{
    if (!i_BuildData || !hasRequiredParts())
        return;
    // The model comes first, so components can already reach it during their three passes.
    m_Model->BuildModel(*i_BuildData, this);
    tellComponents(&ICharacterEvents::OnPreBuild, *i_BuildData);
    tellComponents(&ICharacterEvents::OnBuild, *i_BuildData);
    tellComponents(&ICharacterEvents::OnPostBuild, *i_BuildData);
    // Stored last, because the passes still read the argument. Until then BuildData() returns the
    // earlier data or null, so components should use what they are handed.
    m_BuildData = std::move(i_BuildData);
}

void TCharacter::Load()
{
    if (!m_BuildData)
        return Log::Error("The fighter {} can't be loaded before it is built", Name());
    // Set before anything else, so parts that ask IsLoaded() during the calls below get true.
    m_IsLoaded = true;
    m_Posture.Initialize();
    // This equips the default weapon, so components can hear of a weapon before they get
    // OnCharacterLoad.
    m_Combat->Initialize(*m_BuildData);
    m_Logic->OnCharacterLoad();
    tellComponents(&ICharacterEvents::OnCharacterLoad);
}

void TCharacter::Stun()
{
    // State and posture change before the commands and listeners run, so IsAlive() is already
    // false for them. A fighter that was knocked down counts as standing from here on.
    m_State = eCharacterState::Stunned;
    m_Posture.SetPostureType(ePostureType::Standing);
    Datas::CharacterDataEditor::Get().RunOnStun(Commands::Args(this));
    tellComponents(&ICharacterEvents::OnStunned);
}

// Follows the order of Stun, with the global death event between the fighter's own commands and
// its components.
void TCharacter::Kill()
{
    m_State = eCharacterState::Dead;
    m_Posture.SetPostureType(ePostureType::Dead);
    Datas::CharacterDataEditor::Get().RunOnDeath(Commands::Args(this));
    Managers::EventManager::CharacterDeathEvent::Trigger(this);
    tellComponents(&ICharacterEvents::OnKilled);
}

AnimationController* TCharacter::GetAnimationController() const
{
    return m_Model ? m_Model->GetAnimationController() : nullptr;
}

void TCharacter::onPause()
{
    // The flag goes first, so listeners see IsPaused() as true. OnFrame stops updating the
    // animation controller from now on, and the animator's speed parameter is set to zero here.
    m_IsPaused = true;
    if (const AnimationController* animation = GetAnimationController(); animation && animation->GetAnimator())
        animation->GetAnimator()->SetFloat(Utils::StaticString::AP_Speed, 0.0f);
    m_Logic->OnPause();
    tellComponents(&ICharacterEvents::OnPause);
}

void TCharacter::onResume()
{
    // Components are told before the flag is cleared, so IsPaused() is still true inside their
    // OnResume.
    tellComponents(&ICharacterEvents::OnResume);
    m_IsPaused = false;
}

void TCharacter::onEquipWeapon(IWeapon* i_Weapon, SceneObject* i_Prop)
{
    tellComponents(&ICharacterEvents::OnWeaponEquipped, i_Weapon, i_Prop);
}

void TCharacter::onUnEquipWeapon(IWeapon* i_Weapon)
{
    tellComponents(&ICharacterEvents::OnWeaponUnEquipped, i_Weapon);
}

// Returns the remembered component for a type, or searches the list and remembers what it finds. A
// miss isn't stored, so the next request searches again. Keeping the address of the type info is
// fine, as it lives until the program ends.
ICharacterComponent* TCharacter::requestComponent(const std::type_info& i_Class,
                                                  bool (*i_Matches)(ICharacterComponent*))
{
    // Compares the type infos themselves rather than their addresses, since one type may have more
    // than one such object.
    for (const auto& [type, component] : m_ComponentCache)
        if (*type == i_Class)
            return component;

    const auto found = std::ranges::find_if(m_Components, i_Matches);
    if (found == m_Components.end())
        return nullptr;
    m_ComponentCache.emplace_back(&i_Class, *found);
    return *found;
}
}

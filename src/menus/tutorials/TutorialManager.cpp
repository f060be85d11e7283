/*
 * Stores one flag for each tutorial and forwards the game's events to the tutorials below the
 * manager. Enabling activates the tutorials and then subscribes to resets, level starts and both
 * transition events, and disabling undoes this. Each event goes through tell, which calls the
 * matching method on the tutorials in list order. The flags are read from storage at each query,
 * so a change is seen by the next caller.
 */
#include "menus/tutorials/TutorialManager.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "framework/storage/StoredBool.h"

using RavixSDK::GameManagerBase;
namespace StoredBool = RavixSDK::RavixExtendedMethods::StoredBool;

namespace Ravix::Game::Tutorials
{
using Managers::EventManager;

REGISTER_TYPE(TutorialManager);

// These strings are the storage keys. Changing one loses the value saved under it, and its
// tutorial then counts as still to be shown.
constexpr std::string_view VideoKey = "IsVideoTutorialActiveTutorial";
constexpr std::string_view CardKey = "IsCardTutorialActiveTutorial";
constexpr std::string_view StageKey = "IsStageTutorialActiveTutorial";
constexpr std::string_view WeaponKey = "IsWeaponTutorialActiveTutorial";

void TutorialManager::Describe(Fields<TutorialManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>().Add("m_Tutorials", &TutorialManager::m_Tutorials);
}

bool TutorialManager::IsVideoTutorialActive() const
{
    // The flag defaults to true, so a new player at level 1 gets true. At level 2 the answer is
    // false, even if the flag was never cleared.
    return StoredBool::GetBool(VideoKey, true) && RavixSDK::StorageManager::Instance()->CurrentLevel() == 1;
}

void TutorialManager::SetIsVideoTutorialActive(bool i_IsActive)
{
    StoredBool::SetBool(VideoKey, i_IsActive);
}

bool TutorialManager::IsCardTutorialActive() const
{
    // The level isn't part of this answer, unlike the video's. ShopTutorial checks it separately
    // before it opens a screen.
    return StoredBool::GetBool(CardKey, true);
}

void TutorialManager::SetIsCardTutorialActive(bool i_IsActive)
{
    StoredBool::SetBool(CardKey, i_IsActive);
}

bool TutorialManager::IsStageTutorialActive() const
{
    return StoredBool::GetBool(StageKey, true);
}

void TutorialManager::SetIsStageTutorialActive(bool i_IsActive)
{
    StoredBool::SetBool(StageKey, i_IsActive);
}

bool TutorialManager::IsWeaponTutorialActive() const
{
    return StoredBool::GetBool(WeaponKey, true);
}

void TutorialManager::SetIsWeaponTutorialActive(bool i_IsActive)
{
    StoredBool::SetBool(WeaponKey, i_IsActive);
}

void TutorialManager::OnEnabled()
{
    // Activation comes before the subscriptions, so a tutorial gets OnActivate before any event
    // that is forwarded from this enabling.
    tell(&TTutorial::OnActivate);
    GameManagerBase::OnGameReset.Subscribe(this, &TutorialManager::onGameReset);
    GameManagerBase::OnLevelStarted.Subscribe(this, &TutorialManager::onLevelStarted);
    EventManager::OnTransitionShowComplete::Register(this, &TutorialManager::onTransitionShowComplete);
    EventManager::OnTransitionHideComplete::Register(this, &TutorialManager::onTransitionHideComplete);
}

void TutorialManager::OnDisabled()
{
    tell(&TTutorial::OnDeactivate);
    // Each removal must name the same method as its counterpart in OnEnabled, so a new
    // subscription there needs a line here too.
    GameManagerBase::OnGameReset.Unsubscribe(this, &TutorialManager::onGameReset);
    GameManagerBase::OnLevelStarted.Unsubscribe(this, &TutorialManager::onLevelStarted);
    EventManager::OnTransitionShowComplete::UnRegister(this, &TutorialManager::onTransitionShowComplete);
    EventManager::OnTransitionHideComplete::UnRegister(this, &TutorialManager::onTransitionHideComplete);
}

void TutorialManager::SetRefs()
{
    const std::vector<TTutorial*> tutorials = GetComponentsInChildren<TTutorial>();
    // Replaces the list, so repeated calls add no duplicates. The order found here is the order in
    // which the tutorials are told.
    m_Tutorials.assign(tutorials.begin(), tutorials.end());
}

void TutorialManager::onTransitionShowComplete(Managers::eTransitionType i_Type)
{
    tell(&TTutorial::OnTransitionShowComplete, i_Type);
}

void TutorialManager::onTransitionHideComplete(Managers::eTransitionType i_Type)
{
    tell(&TTutorial::OnTransitionHideComplete, i_Type);
}
}

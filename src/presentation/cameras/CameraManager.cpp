/*
 * Switches the camera rig's view on game events and passes the frame callbacks on to the rig's
 * parts. Parts are collected once on awake, and every later call to them goes through `tellParts`.
 * A reset or a closed shop brings the menu view, an opened shop the shop view, and the end of a
 * gameplay transition the fight view. The view itself is chosen by the animator behind the
 * state-driven camera, which `setState` feeds.
 */
#include "presentation/cameras/CameraManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/cameras/StateDrivenCamera.h"
#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "framework/extensions/SelvorNeededExtensions.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/utils/StaticString.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "presentation/shake/CameraShake.h"
#include "presentation/zoom/CameraZoom.h"

using namespace Ravix::Game;
using namespace RavixSDK;
using Ravix::Game::Managers::eTransitionType;
using Ravix::Game::Managers::EventManager;
using Ravix::Game::Shops::Skins::SkinShopManager;
using Ravix::Game::Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(CameraManager);

void CameraManager::Describe(Fields<CameraManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_MainCamera", &CameraManager::m_MainCamera)
        .Add("m_UICamera", &CameraManager::m_UICamera)
        .Add("m_StateDriver", &CameraManager::m_StateDriver)
        .Add("m_PlayerCam", &CameraManager::m_PlayerCam)
        .Add("m_WinCamera", &CameraManager::m_WinCamera)
        .Add("m_CameraShake", &CameraManager::m_CameraShake)
        .Add("m_CameraZoom", &CameraManager::m_CameraZoom);
}

void CameraManager::SetRefs()
{
    m_MainCamera = GetComponentInChildren<Camera>();
    // Found by object name, so renaming that object leaves the UI camera null.
    const SceneObject* uiCamera = GetSceneObject()->FindDescendant("Camera UI");
    m_UICamera = uiCamera ? uiCamera->GetComponent<Camera>() : nullptr;
}

void CameraManager::OnAwakeEvent()
{
    const std::vector<Part*> parts = GetComponentsInChildren<Part>();
    // `RequestComponent` and `tellParts` see only what is gathered here: before this the list is
    // empty, and a part added later is not called.
    m_Components.assign(parts.begin(), parts.end());
    tellParts(&Part::OnStartUp);
}

void CameraManager::OnEnabled()
{
    tellParts(&Part::EnableComponent);
    // Each subscription here needs its match in `OnDisabled`, or a disabled rig would go on
    // changing its view.
    GameManagerBase::OnGameReset.Subscribe(this, &CameraManager::onGameReset);
    EventManager::OnTransitionHideComplete::Register(this, &CameraManager::onTransitionHideComplete);
    SkinShopManager::OnShopOpen.Subscribe(this, &CameraManager::onShopOpen);
    WeaponShopManager::OnShopOpen.Subscribe(this, &CameraManager::onShopOpen);
    SkinShopManager::OnShopClose.Subscribe(this, &CameraManager::onShopClose);
    WeaponShopManager::OnShopClose.Subscribe(this, &CameraManager::onShopClose);
}

void CameraManager::OnDisabled()
{
    tellParts(&Part::DisableComponent);
    GameManagerBase::OnGameReset.Unsubscribe(this, &CameraManager::onGameReset);
    EventManager::OnTransitionHideComplete::UnRegister(this, &CameraManager::onTransitionHideComplete);
    SkinShopManager::OnShopOpen.Unsubscribe(this, &CameraManager::onShopOpen);
    WeaponShopManager::OnShopOpen.Unsubscribe(this, &CameraManager::onShopOpen);
    SkinShopManager::OnShopClose.Unsubscribe(this, &CameraManager::onShopClose);
    WeaponShopManager::OnShopClose.Unsubscribe(this, &CameraManager::onShopClose);
}

void CameraManager::OnFrame()
{
    tellParts(&Part::OnUpdate);
}

void CameraManager::OnFixedStep()
{
    tellParts(&Part::OnFixedUpdate);
}

void CameraManager::OnLateFrame()
{
    tellParts(&Part::OnLateUpdate);
}

Cameras::CameraShake* CameraManager::GetCameraShake()
{
    // Uses the assigned part if there is one, otherwise looks through the collected parts and
    // keeps the result. On a rig without one the search is repeated at each call.
    if (!m_CameraShake)
        m_CameraShake = RequestComponent<Cameras::CameraShake>();
    return m_CameraShake;
}

void CameraManager::SetTarget(Handle<Transform> i_Target)
{
    // Either camera may be unassigned; the other still gets the target.
    for (VirtualCamera* view : {m_PlayerCam.Get(), m_WinCamera.Get()})
        if (view)
            view->SetFollow(i_Target);
}

void CameraManager::tellParts(void (Part::*i_Call)()) const
{
    SelvorNeededExtensions::ForEach2(m_Components, [i_Call](Part* i_Part) {
        // The pointer names a virtual method of the interface, so the call reaches each part's own
        // override. Null entries are skipped.
        if (i_Part)
            (i_Part->*i_Call)();
    });
}

void CameraManager::setState(eCameraState i_State)
{
    // A rig without a state driver or animator shows no change, but the state is still recorded
    // below.
    if (Animator* animator = m_StateDriver ? m_StateDriver->AnimatedTarget().Get() : nullptr)
    {
        // The number is the enumerator's position: Shop is sent as 2, so reordering `eCameraState`
        // would change which view the animator picks.
        animator->SetInteger(Utils::StaticString::AP_State, static_cast<int>(i_State));
        animator->SetTrigger(Utils::StaticString::AP_OnStateChange);
    }
    m_State = i_State;
}

void CameraManager::onGameReset()
{
    // The view goes back to the menu before the parts get their own reset.
    setState(eCameraState::MainMenu);
    tellParts(&Part::OnGameReset);
}

void CameraManager::onTransitionHideComplete(eTransitionType i_Type)
{
    // Other kinds of transition leave the view as it is.
    if (i_Type == eTransitionType::Gameplay)
        setState(eCameraState::Gameplay);
}

void CameraManager::onShopOpen()
{
    // Both shops lead here, and this check keeps a second opening from firing the state trigger
    // again.
    if (m_State != eCameraState::Shop)
        setState(eCameraState::Shop);
}

void CameraManager::onShopClose()
{
    // Shops return to the menu view whatever the view was before they opened.
    setState(eCameraState::MainMenu);
}

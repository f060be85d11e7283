#pragma once

#include "framework/events/EventManager.h"
#include "framework/services/Singleton.h"
#include "presentation/cameras/ICameraComponent.h"

class Camera;
class StateDrivenCamera;
class VirtualCamera;

namespace Ravix::Game::Cameras
{
class CameraShake;
class CameraZoom;
}

/// The camera rig: it changes the view between the menu, the fight and the shops, and drives the rig's parts.
class CameraManager : public RavixSDK::Singleton<CameraManager>
{
public:
    enum class eCameraState
    {
        MainMenu,
        Gameplay,
        Shop,
        Win
    };

    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::CameraManager};

    static void Describe(Fields<CameraManager>& i_Fields);

    void SetRefs() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    Handle<Camera> MainCamera() const { return m_MainCamera; }
    Handle<Camera> UICamera() const { return m_UICamera; }
    /// Null on a rig that has none.
    Ravix::Game::Cameras::CameraShake* GetCameraShake();

    /// The first of the rig's parts that is a `T`, or null.
    template <class T>
    T* RequestComponent() const
    {
        for (const Handle<Part>& part : m_Components)
            if (T* match = dynamic_cast<T*>(part.Get()))
                return match;
        return nullptr;
    }

    /// What the fight's cameras follow.
    void SetTarget(Handle<Transform> i_Target);

protected:
    void OnAwakeEvent() override;

private:
    using Part = Ravix::Game::Cameras::ICameraComponent;

    void tellParts(void (Part::*i_Call)()) const;
    void setState(eCameraState i_State);
    void onGameReset();
    void onTransitionHideComplete(Ravix::Game::Managers::eTransitionType i_Type);
    void onShopOpen();
    void onShopClose();

    Handle<Camera> m_MainCamera;
    Handle<Camera> m_UICamera;
    Handle<StateDrivenCamera> m_StateDriver;
    Handle<VirtualCamera> m_PlayerCam;
    Handle<VirtualCamera> m_WinCamera;
    Handle<Ravix::Game::Cameras::CameraShake> m_CameraShake;
    Handle<Ravix::Game::Cameras::CameraZoom> m_CameraZoom;

    eCameraState m_State = eCameraState::MainMenu;
    std::vector<Handle<Part>> m_Components;
};

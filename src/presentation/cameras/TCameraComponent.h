#pragma once

#include "presentation/cameras/CameraManager.h"

namespace Ravix::Game::Cameras
{
/// Base of the rig's parts, which override only what they need.
class TCameraComponent : public Component, public ICameraComponent
{
public:
    void OnStartUp() override {}
    void EnableComponent() override {}
    void DisableComponent() override {}
    void OnGameReset() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

protected:
    static CameraManager* m_CameraManager() { return CameraManager::Instance(); }
};
}

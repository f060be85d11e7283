#pragma once

namespace Ravix::Game::Cameras
{
/// A part of the camera rig. The `CameraManager` calls its parts, so that they always run in the same order.
class ICameraComponent
{
public:
    virtual void OnStartUp() = 0;
    virtual void EnableComponent() = 0;
    virtual void DisableComponent() = 0;
    virtual void OnGameReset() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;

protected:
    ~ICameraComponent() = default;
};
}

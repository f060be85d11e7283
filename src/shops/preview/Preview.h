#pragma once

#include "framework/services/Singleton.h"

class Camera;

namespace Ravix::Game::Helpers
{
class CameraFollow;
}

namespace Ravix::Game::Entities::Characters::Previews
{
class PreviewCharacter;

/// Owns the staged scene behind the card shop, and the fighter that stands in it while that shop is open.
class Preview : public RavixSDK::Singleton<Preview>
{
public:
    static void Describe(Fields<Preview>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// For the scene's camera to follow.
    void SetTarget(Transform* i_Target);

private:
    void onShopOpened();
    void onShopClosed();
    void centreEnvironment();
    void removeCharacter();
    Routine spawn();

    Handle<SceneObject> m_Root;
    Handle<Helpers::CameraFollow> m_CameraFollow;
    Handle<Transform> m_Environment; ///< Kept under the fighter, wherever its combos carry it.
    Handle<Transform> m_Parent;
    Handle<PreviewCharacter> m_Template;

    Handle<PreviewCharacter> m_ActiveCharacter;
    Handle<Camera> m_Brain;
    Handle<Transform> m_CameraTarget;
    Routine m_SpawnRoutine;
};
}

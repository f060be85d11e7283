/*
 * Hands its object's transform to the camera rig on being enabled, or does nothing if there is no
 * rig.
 */
#include "presentation/cameras/CameraTargetSetter.h"

#include "engine/core/data/Fields.h"
#include "presentation/cameras/CameraManager.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(CameraTargetSetter);

void CameraTargetSetter::OnEnabled()
{
    if (CameraManager* rig = CameraManager::Instance())
        rig->SetTarget(GetTransform());
}
}

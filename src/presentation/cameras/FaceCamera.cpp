/*
 * Copies the main camera's rotation rather than aiming at its position, so a camera that moves
 * without turning changes nothing.
 */
#include "presentation/cameras/FaceCamera.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"

namespace SelvorSDKSlim::Collectable
{
REGISTER_TYPE(FaceCamera);

void FaceCamera::face()
{
    const auto* cameras = CameraManager::Instance();
    if (cameras && cameras->MainCamera())
        GetTransform()->SetRotation(cameras->MainCamera()->GetTransform()->Rotation());
}
}

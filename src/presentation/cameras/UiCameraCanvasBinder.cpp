/*
 * Puts a canvas into camera mode on creation and gives it the rig's UI camera.
 */
#include "presentation/cameras/UiCameraCanvasBinder.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Canvas.h"
#include "presentation/cameras/CameraManager.h"

namespace SelvorSDKSlim::ProjectValidator
{
REGISTER_TYPE(UiCameraCanvasBinder);

void UiCameraCanvasBinder::Describe(Fields<UiCameraCanvasBinder>& i_Fields)
{
    i_Fields.Add("m_Canvas", &UiCameraCanvasBinder::m_Canvas);
}

void UiCameraCanvasBinder::OnCreated()
{
    if (!m_Canvas)
        return;
    // The rig must exist by now, with its UI camera reference set, as the camera is read only
    // here.
    const Handle<Camera> camera = CameraManager::Instance()->UICamera();
    if (!camera)
        Log::Error("Something is wrong. Couldn't find UI Camera");
    m_Canvas->SetMode(eCanvasMode::Camera);
    m_Canvas->SetCamera(camera);
}
}

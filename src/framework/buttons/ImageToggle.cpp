/*
 * Keeps a flag and activates the scene object of the image that matches it, while deactivating the
 * other's. Either image may be missing; the flag changes all the same.
 */
#include "framework/buttons/ImageToggle.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Image.h"

namespace RavixSDK
{
REGISTER_TYPE(ImageToggle);

void ImageToggle::Describe(Fields<ImageToggle>& i_Fields)
{
    i_Fields.Add("OnImage", &ImageToggle::OnImage)
        .Add("OffImage", &ImageToggle::OffImage)
        .Add("m_State", &ImageToggle::m_State);
}

void ImageToggle::Set(bool i_State)
{
    m_State = i_State;
    if (OffImage)
        OffImage->GetSceneObject()->SetActive(!i_State);
    if (OnImage)
        OnImage->GetSceneObject()->SetActive(i_State);
}
}

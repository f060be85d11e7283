/*
 * Declares a two-image switch that other components drive through `Set` or `Toggle`.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;

namespace RavixSDK
{
/// Shows one of two images.
class ImageToggle : public Component
{
public:
    static void Describe(Fields<ImageToggle>& i_Fields);

    void Set(bool i_State);
    void Toggle() { Set(!m_State); }

    Handle<Image> OnImage;
    Handle<Image> OffImage;

private:
    // Setting this field alone leaves the images as they are.
    bool m_State = false;
};
}

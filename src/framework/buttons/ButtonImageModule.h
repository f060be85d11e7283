#pragma once

#include "framework/buttons/TButtonModule.h"

class Image;
class Sprite;

namespace RavixSDK
{
/// Colours the image on its object, and gives it the button's material.
class ButtonImageModule : public TButtonModule
{
public:
    static void Describe(Fields<ButtonImageModule>& i_Fields);

    void SetData(Handle<Material> i_Material, const ColorBlock& i_ColorBlock) override;
    void ResetModule() override;
    void SetRefs() override;

private:
    void ShowTinted(const Color& i_Tint) override;

    Handle<Image> m_Image;
    Color m_OriginalColor;
    Handle<Sprite> m_OriginalSprite;
};
}

/*
 * Tints an image by multiplying its recorded colour, so successive tints replace each other
 * instead of piling up.
 */
#include "framework/buttons/ButtonImageModule.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/Image.h"

namespace RavixSDK
{
REGISTER_TYPE(ButtonImageModule);

void ButtonImageModule::Describe(Fields<ButtonImageModule>& i_Fields)
{
    i_Fields.Base<TButtonModule>()
        .Add("m_Image", &ButtonImageModule::m_Image)
        .Add("m_OriginalColor", &ButtonImageModule::m_OriginalColor)
        .Add("m_OriginalSprite", &ButtonImageModule::m_OriginalSprite);
}

void ButtonImageModule::SetRefs()
{
    m_Image = GetComponent<Image>();
    if (m_Image)
        m_OriginalSprite = m_Image->GetSprite();
    ResetModule();
}

void ButtonImageModule::SetData(Handle<Material> i_Material, const ColorBlock& i_ColorBlock)
{
    TButtonModule::SetData(i_Material, i_ColorBlock);
    if (m_Image)
        m_Image->SetMaterial(i_Material);
}

void ButtonImageModule::ResetModule()
{
    // Must run while the image is untinted. If a colour of 0.8 were recorded while a tint of 0.5
    // shows it as 0.4, the next such tint would give 0.2.
    if (m_Image)
        m_OriginalColor = m_Image->GetColor();
}

void ButtonImageModule::ShowTinted(const Color& i_Tint)
{
    if (m_Image)
        m_Image->SetColor(m_OriginalColor * i_Tint);
}
}

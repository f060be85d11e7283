/*
 * Tints a text and its outline, each from its own recorded colour, so that a white tint brings
 * both back.
 */
#include "framework/buttons/ButtonTextModule.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Text.h"

namespace RavixSDK
{
REGISTER_TYPE(ButtonTextModule);

void ButtonTextModule::Describe(Fields<ButtonTextModule>& i_Fields)
{
    i_Fields.Base<TButtonModule>()
        .Add("m_TMP", &ButtonTextModule::m_TMP)
        .Add("m_OriginalColor", &ButtonTextModule::m_OriginalColor)
        .Add("m_OriginalOutlineColor", &ButtonTextModule::m_OriginalOutlineColor);
}

void ButtonTextModule::SetRefs()
{
    m_TMP = GetComponent<Text>();
    ResetModule();
}

void ButtonTextModule::ResetModule()
{
    if (!m_TMP)
        return;
    // Both colours are recorded together and, like the image's, only while no tint shows;
    // otherwise the tint would become part of the original.
    m_OriginalColor = m_TMP->GetColor();
    m_OriginalOutlineColor = m_TMP->OutlineColor();
}

void ButtonTextModule::ShowTinted(const Color& i_Tint)
{
    if (!m_TMP)
        return;
    m_TMP->SetColor(m_OriginalColor * i_Tint);
    m_TMP->SetOutlineColor(m_OriginalOutlineColor * i_Tint);
}
}

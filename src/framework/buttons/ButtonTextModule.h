#pragma once

#include "framework/buttons/TButtonModule.h"

class Text;

namespace RavixSDK
{
/// Colours the text on its object, and that text's outline.
class ButtonTextModule : public TButtonModule
{
public:
    static void Describe(Fields<ButtonTextModule>& i_Fields);

    void ResetModule() override;
    void SetRefs() override;

private:
    void ShowTinted(const Color& i_Tint) override;

    Handle<Text> m_TMP;
    Color m_OriginalColor;
    Color m_OriginalOutlineColor;
};
}

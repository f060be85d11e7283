#pragma once

#include "framework/screens/TMenuScreen.h"

namespace RavixSDK
{
class BasicButton;

/// A plain consent screen, which hides the HUD until the player agrees. The game itself uses the consent flow's window.
class Screen_GDPR : public TMenuScreen
{
public:
    static void Describe(Fields<Screen_GDPR>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    void onAgree();

    Handle<BasicButton> m_TermsButton;
    Handle<BasicButton> m_PrivacyButton;
    Handle<BasicButton> m_AgreeButton;
};
}

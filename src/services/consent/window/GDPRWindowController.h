#pragma once

#include "engine/scene/Component.h"

class Font;
class Image;
class Sprite;
class Text;

namespace RavixSDK
{
class BasicButton;
}

namespace Vornix
{
class HindiBlockController;

/// The consent window. Accepting is the only way out of it.
class GDPRWindowController : public Component
{
public:
    /// Texts are as they are to be drawn, from left to right.
    struct Contents
    {
        std::string Header;
        std::string Description;
        std::string TermsLabel;
        std::string PrivacyLabel;
        std::string TermsLink;
        std::string PrivacyLink;
        std::string AcceptLabel;
        bool IsHindi = false;
        bool GoesOverflow = false; ///< The description brings its own line breaks, and must get no others.
        bool IsThai = false;
        std::string CompanyName;
        Handle<Sprite> CompanyLogo;
        Handle<Sprite> SharkLogo;
        std::string LanguageIso;
    };

    static void Describe(Fields<GDPRWindowController>& i_Fields);

    void Initialize(Callback<> i_OnAccept, const Contents& i_Contents);
    /// One more listener of the accept button, after `Initialize`.
    void AddOnClickListener(Callback<> i_Action);

private:
    void showLogos(const Contents& i_Contents);
    void showTexts(const Contents& i_Contents);
    void showHindiBlock(const std::string& i_CompanyName);

    Handle<Text> m_HeaderText;
    Handle<Text> m_GdprText;
    Handle<Text> m_TermsText;
    Handle<Text> m_PrivacyText;
    Handle<Text> m_AcceptText;
    Handle<RavixSDK::BasicButton> m_AcceptButton;
    Handle<RavixSDK::BasicButton> m_TermsButton;
    Handle<RavixSDK::BasicButton> m_PrivacyButton;
    Handle<Font> m_ThaiFont;
    Handle<Font> m_HindiFontChankaya; ///< A legacy font. When there is one, Hindi is converted to its code points.
    Handle<Font> m_HindiFont;         ///< Shows Hindi as it is otherwise.
    Handle<Font> m_DefaultFont;       ///< Without one, each text keeps its own.
    Handle<HindiBlockController> m_HindiBlockController;
    Handle<Image> m_LogoImage;
    Handle<Image> m_SharkImage;
    Handle<Text> m_IsoIosText;
};
}

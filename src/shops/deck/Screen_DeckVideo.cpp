/*
 * Runs the deck's video screen, whose close button calls Close, and tells listeners when it has
 * finished opening or closing.
 */
#include "shops/deck/Screen_DeckVideo.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"

namespace Ravix::Game::Shops::Decks
{
REGISTER_TYPE(Screen_DeckVideo);

void Screen_DeckVideo::Describe(Fields<Screen_DeckVideo>& i_Fields)
{
    i_Fields.Base<TMenuScreen>().Add("m_CloseButton", &Screen_DeckVideo::m_CloseButton);
}

void Screen_DeckVideo::OnEnabled()
{
    if (m_CloseButton)
        m_CloseButton->Setup({this, [this] { Close(); }});
}

void Screen_DeckVideo::OnScreenOpenEnd()
{
    TShopScreen::OnScreenOpenEnd();
    OnScreenOpened.Raise();
}

void Screen_DeckVideo::OnScreenCloseEnd()
{
    TShopScreen::OnScreenCloseEnd();
    // Raised after the base class has finished closing. TShopScreen::Open also comes through here
    // when the screen is reopened while still active.
    OnScreenClosed.Raise();
}
}

#pragma once

#include "engine/core/Event.h"
#include "shops/common/TShopScreen.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops::Decks
{
/// Plays the video that explains the deck.
class Screen_DeckVideo : public TShopScreen
{
public:
    /// Each at the end of its fade.
    static inline StaticEvent<> OnScreenOpened;
    static inline StaticEvent<> OnScreenClosed;

    static void Describe(Fields<Screen_DeckVideo>& i_Fields);

    void OnEnabled() override;

protected:
    void OnScreenOpenEnd() override;
    void OnScreenCloseEnd() override;

private:
    Handle<RavixSDK::BasicButton> m_CloseButton;
};
}

/*
 * Links each control's button to its onPressed when the control is enabled, so a subclass supplies
 * just the action: opening the deck in the Idle state, or opening the video screen.
 */
#include "shops/deck/DeckButtons.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "loadout/managers/DeckManager.h"

namespace Ravix::Game::Shops::Decks
{
REGISTER_TYPE(DeckButton);
REGISTER_TYPE(DeckVideo);

void TDeckControl::Describe(Fields<TDeckControl>& i_Fields)
{
    i_Fields.Add("m_Button", &TDeckControl::m_Button);
}

void TDeckControl::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &TDeckControl::onPressed});
}

void DeckButton::onPressed()
{
    DeckManager::Instance()->OpenDeck(eDeckState::Idle);
}

void DeckVideo::onPressed()
{
    constexpr int LastTutorialLevel = 3;
    // The comparison is strict: at level 3 a press does nothing, and at level 4 it opens the
    // video.
    if (RavixSDK::StorageManager::Instance()->CurrentLevel() > LastTutorialLevel)
        MenuManagerBase::Instance()->OpenMenuScreen("Screen_DeckVideo");
}
}

/*
 * Runs the deck screen, from filling its slots to sliding it in and out. initialize runs on
 * opening and again on each deck update, and reads the state afresh through IsBrowsing, so the
 * screen can change between browsing and placing while it stays open. slide and place share
 * m_Slide, which keeps at most one movement in charge of m_AnimRoot. Closing goes through onClose,
 * which calls CloseDeck at once or when the slide out completes.
 */
#include "shops/deck/Screen_Deck.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/BasicButton.h"
#include "loadout/managers/DeckManager.h"
#include "shops/deck/Screen_DeckVideo.h"

namespace Ravix::Game::Shops::Decks
{
namespace
{
constexpr Vector2 AtRest{0.0f, 0.0f};

bool IsBrowsing()
{
    return DeckManager::Instance()->State() != eDeckState::Selection;
}
}

REGISTER_TYPE(Screen_Deck);

void Screen_Deck::Describe(Fields<Screen_Deck>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_VideoPreview", &Screen_Deck::m_VideoPreview)
        .Add("m_AnimRoot", &Screen_Deck::m_AnimRoot)
        .Add("m_Items", &Screen_Deck::m_Items)
        .Add("m_CloseButton", &Screen_Deck::m_CloseButton)
        .Add("m_ExtendedCloseButton", &Screen_Deck::m_ExtendedCloseButton)
        .Add("m_Uncover", &Screen_Deck::m_Uncover);
}

void Screen_Deck::SetRefs()
{
    TMenuScreen::SetRefs();
    // The order of this list decides which slot each item shows, since initialize pairs the two by
    // index.
    const auto slots = GetComponentsInChildren<DeckShopItem>(true);
    m_Items.assign(slots.begin(), slots.end());
}

void Screen_Deck::OnEnabled()
{
    if (m_ExtendedCloseButton)
        m_ExtendedCloseButton->Setup({this, &Screen_Deck::onClose});
    DeckManager::OnDeckUpdate.Subscribe(this, &Screen_Deck::initialize);
    // These handlers capture this, so OnDisabled has to remove them.
    Screen_DeckVideo::OnScreenOpened.Subscribe(this, [this] { SetActive(m_VideoPreview, false); });
    Screen_DeckVideo::OnScreenClosed.Subscribe(this, [this] { SetActive(m_VideoPreview, true); });
    initialize();

    // Just browsing slides in; when a card is being placed, the panel appears at rest at once.
    if (m_Uncover.IsAnimate && IsBrowsing())
        slide(m_Uncover.HidePosition, AtRest, m_Uncover.ShowDuration, m_Uncover.ShowEase);
    else
        place(AtRest);
}

void Screen_Deck::OnDisabled()
{
    // Removes by subscriber, as the lambdas given to the video events can't be named a second
    // time.
    DeckManager::OnDeckUpdate.UnsubscribeAll(this);
    Screen_DeckVideo::OnScreenOpened.UnsubscribeAll(this);
    Screen_DeckVideo::OnScreenClosed.UnsubscribeAll(this);
    m_Slide.Kill();
}

void Screen_Deck::initialize()
{
    const auto& slots = DeckManager::Instance()->GetDecks();
    // With too few items nothing is refreshed, neither the slots nor the close button and the
    // preview.
    if (m_Items.size() < slots.size())
        return Log::Error("Items more than available Items");

    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        DeckShopItem* item = m_Items[i];
        // Spare items are hidden: with 6 items and 4 slots, those at index 4 and 5 are switched
        // off.
        SetActive(item, i < slots.size());
        if (!item || i >= slots.size())
            continue;
        item->Initialize(slots[i]);
        if (IsBrowsing())
            item->StopShake();
        else
            item->Shake();
    }

    // m_CloseButton is handled here and not in OnEnabled, since its visibility follows a state
    // that can change while the screen is open.
    SetActive(m_CloseButton, IsBrowsing());
    if (m_CloseButton && IsBrowsing())
        m_CloseButton->Setup({this, &Screen_Deck::onClose});
    SetActive(m_VideoPreview, IsBrowsing());
}

void Screen_Deck::onClose()
{
    SetActive(m_VideoPreview, false);
    SetActive(m_CloseButton, false);
    for (RavixSDK::BasicButton* button : {m_CloseButton, m_ExtendedCloseButton})
        if (button)
            button->ResetButton();

    if (m_Uncover.IsAnimate && m_AnimRoot)
    {
        // Slides out in both states, although opening slides only while browsing. The movement
        // starts at ShowPosition, so that has to equal AtRest, where opening ends, for the panel
        // to leave without a jump.
        slide(m_Uncover.ShowPosition, m_Uncover.HidePosition, m_Uncover.HideDuration, m_Uncover.HideEase)
            .OnComplete({DeckManager::Instance(), &DeckManager::CloseDeck});
        return;
    }
    place(AtRest);
    DeckManager::Instance()->CloseDeck();
}

Tween Screen_Deck::slide(const Vector2& i_From, const Vector2& i_To, float i_Seconds, eEase i_Ease)
{
    // Also ends the slide that is still running, before m_Slide is overwritten with the new one.
    place(i_From);
    return m_Slide = Tweens::AnchorMove(m_AnimRoot, i_To, i_Seconds).SetEase(i_Ease);
}

void Screen_Deck::place(const Vector2& i_Position)
{
    // A slide left running would move the root away from the position set below.
    m_Slide.Kill();
    if (m_AnimRoot)
        m_AnimRoot->SetAnchoredPosition(i_Position);
}
}

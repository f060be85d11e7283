#pragma once

#include "shops/common/TShopScreen.h"
#include "shops/deck/DeckShopItem.h"

namespace Ravix::Game::Shops::Decks
{
/// The row of slots, either to browse or to pick one for the selected card, as the deck manager's state says.
class Screen_Deck : public TShopScreen
{
public:
    static void Describe(Fields<Screen_Deck>& i_Fields);

    void SetRefs() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Handle<DeckShopItem>>& Items() const { return m_Items; }

private:
    void initialize();
    void onClose();
    Tween slide(const Vector2& i_From, const Vector2& i_To, float i_Seconds, eEase i_Ease);
    void place(const Vector2& i_Position);

    Handle<SceneObject> m_VideoPreview;
    Handle<RectTransform> m_AnimRoot;
    std::vector<Handle<DeckShopItem>> m_Items;
    Handle<RavixSDK::BasicButton> m_CloseButton;         ///< Only while browsing.
    Handle<RavixSDK::BasicButton> m_ExtendedCloseButton; ///< In both states.
    Helpers::UncoverAnimationParameters m_Uncover;

    Tween m_Slide;
};
}

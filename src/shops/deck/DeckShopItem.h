#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/TweenData.h"
#include "shops/cards/CardDisplay.h"

class Image;
class RectTransform;

namespace RavixSDK
{
class BasicButton;
}

namespace SelvorSDKSlim
{
class Rotator;
}

namespace Ravix::Game::Shops::Decks
{
class DeckItemData;

/// One slot on the deck screen. A press shows its card, or gives it the card that is being placed.
class DeckShopItem : public Component
{
public:
    static void Describe(Fields<DeckShopItem>& i_Fields);

    void OnEnabled() override;

    void Initialize(DeckItemData* i_Slot);
    /// Shakes if the slot takes the selected card, and is covered if not.
    void Shake();
    void StopShake();

private:
    bool takesSelectedCard() const;
    void onPressed();
    void updateVisual();
    void showBlockers(bool i_AreShown);
    void slam();

    Handle<RectTransform> m_PreviewRoot; ///< All that shows the card; hidden while the slot is empty.
    std::vector<Handle<Image>> m_Icon;
    Handle<Helpers::RaritySelector> m_RaritySelector;
    Handle<Helpers::CardTypeSelector> m_TypeSelector;
    Handle<SelvorSDKSlim::Rotator> m_Rotator;
    Handle<Text> m_Damage;
    Handle<RavixSDK::BasicButton> m_Button;
    std::vector<Handle<SceneObject>> m_Blockers;
    Vector2 m_PreviewSize{450.0f};
    Vector2 m_PreviewOffset{0.0f};
    Helpers::FromToTweenDataVector m_ScaleAnim;

    DeckItemData* m_DeckItemData = nullptr;
    Tween m_Slam;
};
}

/*
 * Supplies what the item detail screens share: close controls, lock state, icons and video. A
 * derived screen calls showItem and setVideo once it knows its item, and disabling the screen
 * releases the texture that the video was drawn to.
 */
#include "shops/info/TItemInfoScreen.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/buttons/BasicButton.h"
#include "loadout/items/TItemData.h"
#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Shops
{
void TItemInfoScreen::Describe(Fields<TItemInfoScreen>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Video", &TItemInfoScreen::m_Video)
        .Add("m_Unlocked", &TItemInfoScreen::m_Unlocked)
        .Add("m_Locked", &TItemInfoScreen::m_Locked)
        .Add("m_Icons", &TItemInfoScreen::m_Icons)
        .Add("m_PreviewSize", &TItemInfoScreen::m_PreviewSize)
        .Add("m_PreviewOffset", &TItemInfoScreen::m_PreviewOffset)
        .Add("m_ExtraClose", &TItemInfoScreen::m_ExtraClose)
        .Add("m_CloseButton", &TItemInfoScreen::m_CloseButton);
}

void TItemInfoScreen::OnEnabled()
{
    // Either button may be left unset; those that are set do the same thing.
    for (RavixSDK::BasicButton* button : {m_ExtraClose, m_CloseButton})
        if (button)
            button->Setup({this, &TItemInfoScreen::onCloseButtonClicked});
}

void TItemInfoScreen::showItem(const TItemData* i_Item)
{
    // The two conditions are not opposites: each also asks for an item, so null hides both
    // objects.
    SetActive(m_Unlocked, i_Item && i_Item->IsUnlocked());
    SetActive(m_Locked, i_Item && !i_Item->IsUnlocked());
    // For null the icons keep their last picture.
    if (i_Item)
        for (Image* icon : m_Icons)
            ShowIcon(icon, *i_Item, m_PreviewOffset, m_PreviewSize);
}

void TItemInfoScreen::setVideo(Handle<VideoClip> i_Clip)
{
    if (!m_Video)
        return;
    // The old clip is stopped before the swap. A null clip takes the same path, so the video of
    // the previous item does not play on.
    m_Video->Stop();
    m_Video->SetClip(i_Clip);
    m_Video->Play();
}

void TItemInfoScreen::clearRenderTexture()
{
    // Both the player and its target texture are optional, so a screen without video passes
    // through here unharmed.
    if (m_Video && m_Video->TargetTexture())
        m_Video->TargetTexture()->Release();
}
}

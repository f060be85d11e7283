#pragma once

#include "engine/core/math/Vector.h"
#include "shops/common/TShopScreen.h"

class Image;
class VideoClip;
class VideoPlayer;

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops
{
class TItemData;

/// Base of the screens that show one item in detail, with a video of it in use.
class TItemInfoScreen : public TShopScreen
{
public:
    static void Describe(Fields<TItemInfoScreen>& i_Fields);

    /// Sets up the two close controls.
    void OnEnabled() override;
    void OnDisabled() override { clearRenderTexture(); }

protected:
    /// The icons, and whether it is locked or unlocked; neither for null.
    void showItem(const TItemData* i_Item);
    void setVideo(Handle<VideoClip> i_Clip);

private:
    void onCloseButtonClicked() { Close(); }
    void clearRenderTexture();

    Handle<VideoPlayer> m_Video;
    Handle<SceneObject> m_Unlocked;
    Handle<SceneObject> m_Locked;
    std::vector<Handle<Image>> m_Icons;
    Vector2 m_PreviewSize{400.0f};
    Vector2 m_PreviewOffset{0.0f};
    Handle<RavixSDK::BasicButton> m_ExtraClose;
    Handle<RavixSDK::BasicButton> m_CloseButton;
};
}

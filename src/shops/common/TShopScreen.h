#pragma once

#include "framework/screens/TMenuScreen.h"

namespace Ravix::Game::Shops
{
/// Base of the screens that set themselves and their parts up in `OnEnabled`. One that is opened while it still shows,
/// as during its closing fade, finishes closing first, so that every opening starts afresh.
class TShopScreen : public RavixSDK::TMenuScreen
{
public:
    using TMenuScreen::Open;

    void Open(bool i_Animate) override
    {
        if (GetSceneObject()->IsActiveSelf())
            OnScreenCloseEnd();
        TMenuScreen::Open(i_Animate);
    }
};
}

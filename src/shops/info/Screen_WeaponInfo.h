#pragma once

#include "engine/core/Event.h"
#include "shops/info/TItemInfoScreen.h"

namespace Ravix::Game::Helpers
{
class RaritySelector;
}

namespace RavixSDK
{
/// Shows the weapon shop's previewed weapon, as it is when the screen opens.
class Screen_WeaponInfo : public Ravix::Game::Shops::TItemInfoScreen
{
public:
    /// At the end of the opening fade.
    static inline StaticEvent<> OnScreenOpened;

    static void Describe(Fields<Screen_WeaponInfo>& i_Fields);

    void OnEnabled() override;

protected:
    void OnScreenOpenEnd() override;

private:
    Handle<SceneObject> m_Selected;
    Handle<Ravix::Game::Helpers::RaritySelector> m_RaritySelector;
};
}

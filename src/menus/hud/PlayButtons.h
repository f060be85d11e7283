#pragma once

#include "menus/hud/TPlayInput.h"

class Image;

namespace Ravix::Game::Combats
{
class Combat;
}

namespace Ravix::Game::UIs
{
/// Strikes once for each press.
class AttackButton : public TPlayInput
{
protected:
    void onPressed() override;
};

/// Rolls once for a tap, and again and again while it is held.
class RollButton : public TPlayInput
{
protected:
    void onHeld() override;
};

/// Shows the super meter, and starts the super on a tap, or as soon as it can while it is held.
class SpecialButton : public TPlayInput
{
public:
    static void Describe(Fields<SpecialButton>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void onHeld() override;

private:
    void onSuperChanged();

    Handle<Image> m_Fill;
    Handle<SceneObject> m_Filled; ///< Shown while the meter is full.
    Handle<Combats::Combat> m_Combat;
};
}

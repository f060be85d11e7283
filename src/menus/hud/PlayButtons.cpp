/*
 * Turns the presses that TPlayInput tracks into calls on the player's logic, and draws the super
 * meter on the special button. A call is dropped while there is no logic to take it.
 */
#include "menus/hud/PlayButtons.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Image.h"
#include "fighters/combat/Combat.h"
#include "fighters/pilots/PlayerLogic.h"
#include "fighters/pilots/ShortcutPlayer.h"

using Ravix::Game::Entities::Characters::Players::ShortcutPlayer;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(AttackButton);
REGISTER_TYPE(RollButton);
REGISTER_TYPE(SpecialButton);

void AttackButton::onPressed()
{
    // Kept for the base's press animation, which this override would otherwise replace.
    TPlayInput::onPressed();
    if (PlayerLogic* logic = Logic())
        logic->OnStrike();
}

void RollButton::onHeld()
{
    if (PlayerLogic* logic = Logic())
        logic->OnRoll();
}

void SpecialButton::Describe(Fields<SpecialButton>& i_Fields)
{
    i_Fields.Base<TPlayInput>().Add("m_Fill", &SpecialButton::m_Fill).Add("m_Filled", &SpecialButton::m_Filled);
}

void SpecialButton::OnEnabled()
{
    const auto* player = ShortcutPlayer::GetPlayer();
    // Looked up only here, so without a player at this moment the button stays unsubscribed until
    // it is enabled again.
    m_Combat = player ? player->GetCombat() : nullptr;
    if (m_Combat)
        m_Combat->GetSuper().OnSuperChange.Subscribe(this, &SpecialButton::onSuperChanged);
}

void SpecialButton::OnDisabled()
{
    // The base drops the press and resets the scale; without this call a held button would come
    // back still pressed.
    TPlayInput::OnDisabled();
    if (m_Combat)
        m_Combat->GetSuper().OnSuperChange.Unsubscribe(this, &SpecialButton::onSuperChanged);
}

void SpecialButton::onHeld()
{
    if (PlayerLogic* logic = Logic())
        logic->OnSpecial();
}

void SpecialButton::onSuperChanged()
{
    if (!m_Combat)
        return;
    // A value of 30 out of 120 fills a quarter.
    const float fill = Math::SafeDivide(m_Combat->GetSuper().CurrentValue(), m_Combat->GetSuper().MaximumValue());
    if (m_Fill)
        m_Fill->SetFillAmount(fill);
    SetActive(m_Filled, fill >= 1.0f);
}
}

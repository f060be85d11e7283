/*
 * Changes a fighter's posture, health, primary target, bars, gauntlet or life, and plays reactions
 * on it. Posture, bars, gauntlet and killing act on the fighter of the call's self, found through
 * InstantCommand's helpers; damage, target and reaction act on the fighter that the command's own
 * property yields. Each perform checks for its fighter before it acts, and the work is then done
 * by the fighter's own components.
 */
#include "match/commands/FighterCommands.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/reaction/Reaction.h"
#include "fighters/components/StatBars.h"
#include "loadout/configs/SkinModel.h"

namespace Ravix::Commands
{
REGISTER_TYPE(CMD_ChangePosture);
REGISTER_TYPE(CMD_DamageCharacter);
REGISTER_TYPE(CMD_ClearCharacterPrimaryTarget);
REGISTER_TYPE(CMD_PlayGetUpReaction);
REGISTER_TYPE(CMD_CharacterBarsVisibility);
REGISTER_TYPE(CMD_EnableGauntlet);
REGISTER_TYPE(CMD_ForceKillSelfCharacter);
REGISTER_TYPE(CMD_KillSelfCharacter);

void CMD_ChangePosture::Describe(Fields<CMD_ChangePosture>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_ChangePosture::m_Object).Add("m_Posture", &CMD_ChangePosture::m_Posture);
}

std::string CMD_ChangePosture::CMD_NAME() const
{
    return fmt::format("Change {0} Posture: {1}", m_Object.ToString(), EnumName(m_Posture));
}

void CMD_ChangePosture::perform(const Args& i_Args) const
{
    // IsAlive is stricter than the !IsDead of CMD_PlayGetUpReaction: a stunned fighter keeps its
    // posture here, but can still be given a reaction there.
    if (TCharacter* fighter = selfFighter(i_Args); fighter && fighter->IsAlive())
        fighter->GetPosture().SetPostureType(m_Posture);
}

void CMD_DamageCharacter::Describe(Fields<CMD_DamageCharacter>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_DamageCharacter::m_Object).Add("m_Damage", &CMD_DamageCharacter::m_Damage);
}

std::string CMD_DamageCharacter::CMD_NAME() const
{
    return fmt::format("Damage {0} by {1}", m_Object.ToString(), m_Damage);
}

void CMD_DamageCharacter::perform(const Args& i_Args) const
{
    // Goes straight to the health, with no strike or reaction involved. The field is a whole
    // number and health takes a float, hence the cast: 25 becomes 25.0f.
    if (const auto* fighter = m_Object.Get<TCharacter>(i_Args))
        fighter->GetCombat()->GetHealth().Damage(static_cast<float>(m_Damage));
}

void CMD_ClearCharacterPrimaryTarget::Describe(Fields<CMD_ClearCharacterPrimaryTarget>& i_Fields)
{
    i_Fields.Add("m_Character", &CMD_ClearCharacterPrimaryTarget::m_Character);
}

std::string CMD_ClearCharacterPrimaryTarget::CMD_NAME() const
{
    return "Clear Character Primary Target " + m_Character.ToString();
}

void CMD_ClearCharacterPrimaryTarget::perform(const Args& i_Args) const
{
    // There is no separate call for clearing: a null primary target stands for none.
    if (const auto* fighter = m_Character.Get<TCharacter>(i_Args))
        fighter->GetCombat()->GetTargets().SetPrimary(nullptr);
}

void CMD_PlayGetUpReaction::Describe(Fields<CMD_PlayGetUpReaction>& i_Fields)
{
    i_Fields.Add("m_Character", &CMD_PlayGetUpReaction::m_Character)
        .Add("m_Reaction", &CMD_PlayGetUpReaction::m_Reaction);
}

std::string CMD_PlayGetUpReaction::CMD_NAME() const
{
    // The parentheses keep the test on m_Reaction; without them the joined text would be the
    // condition. An unset reaction leaves the part after the colon blank.
    return "Play Reaction: " + (m_Reaction ? m_Reaction->Name() : "");
}

void CMD_PlayGetUpReaction::perform(const Args& i_Args) const
{
    // A dead fighter is left alone, so that no reaction moves its body again. The reaction is
    // tested too, as it is called through on the next line.
    if (auto* fighter = m_Character.Get<TCharacter>(i_Args); fighter && !fighter->IsDead() && m_Reaction)
        m_Reaction->Run(fighter, i_Args, {});
}

void CMD_CharacterBarsVisibility::Describe(Fields<CMD_CharacterBarsVisibility>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_CharacterBarsVisibility::m_Object)
        .Add("m_Visibility", &CMD_CharacterBarsVisibility::m_Visibility);
}

std::string CMD_CharacterBarsVisibility::CMD_NAME() const
{
    return fmt::format("Character Bar Visibility: {0}", m_Visibility ? "True" : "False");
}

void CMD_CharacterBarsVisibility::perform(const Args& i_Args) const
{
    using namespace Game::Characters;
    // The two bars are of different types, so they are held by their shared base to go through one
    // loop. Either may be null and is then skipped, while the other is still shown or hidden.
    const std::array<TStatBar*, 2> bars{selfComponent<HealthBar>(i_Args), selfComponent<EnergyBar>(i_Args)};
    for (TStatBar* bar : bars)
        if (bar)
            m_Visibility ? bar->Show() : bar->Hide();
}

void CMD_EnableGauntlet::Describe(Fields<CMD_EnableGauntlet>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_EnableGauntlet::m_Object).Add("m_Enable", &CMD_EnableGauntlet::m_Enable);
}

void CMD_EnableGauntlet::perform(const Args& i_Args) const
{
    const TCharacter* fighter = selfFighter(i_Args);
    // The skin is looked up beside the animation controller, on the model, and not on the fighter
    // itself. A missing fighter, controller or skin each ends the chain in null, and the gauntlet
    // stays as it was.
    const Component* model = fighter ? fighter->GetAnimationController() : nullptr;
    if (auto* skin = model ? model->GetComponent<Game::Skins::SkinModel>() : nullptr)
        skin->EnableGauntlet(m_Enable);
}

void CMD_ForceKillSelfCharacter::perform(const Args& i_Args) const
{
    // No test of life or stun comes first, unlike the posture command: whatever state the fighter
    // is in, Kill is called.
    if (TCharacter* fighter = selfFighter(i_Args))
        fighter->Kill();
}
}

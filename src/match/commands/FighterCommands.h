#pragma once

#include "fighters/combat/CombatTypes.h"
#include "match/commands/InstantCommand.h"

namespace Ravix::Commands
{
/// Of self, unless it is stunned or dead.
class CMD_ChangePosture final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_ChangePosture>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object; ///< Only for the label.
    Game::Characters::ePostureType m_Posture = Game::Characters::ePostureType::Standing;
};

/// Takes health away without a hit or a reaction.
class CMD_DamageCharacter final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_DamageCharacter>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object;
    int m_Damage = 0;
};

class CMD_ClearCharacterPrimaryTarget final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_ClearCharacterPrimaryTarget>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Character;
};

/// Plays a reaction's first item on a fighter that is not dead, leaving its action as it is.
class CMD_PlayGetUpReaction final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_PlayGetUpReaction>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Character;
    Handle<Game::Combats::Reaction::Reaction> m_Reaction;
};

/// Shows or hides self's health and energy bars.
class CMD_CharacterBarsVisibility final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_CharacterBarsVisibility>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object; ///< Only for the label.
    bool m_Visibility = false;
};

/// Shows or hides the gauntlet of self's model.
class CMD_EnableGauntlet final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_EnableGauntlet>& i_Fields);
    std::string CMD_NAME() const override { return "Enable Gauntlet"; }

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object; ///< Not read.
    bool m_Enable = false;
};

/// The only way in which a fighter dies.
class CMD_ForceKillSelfCharacter final : public InstantCommand
{
public:
    std::string CMD_NAME() const override { return "Force Kill Self"; }

private:
    void perform(const Args& i_Args) const override;
};

/// Does nothing: a fighter without health is stunned, and waits for a take-down.
class CMD_KillSelfCharacter final : public InstantCommand
{
public:
    std::string CMD_NAME() const override { return "Kill Self With No Health"; }

private:
    void perform(const Args& /*i_Args*/) const override {}
};
}

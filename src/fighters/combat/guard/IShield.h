#pragma once

#include "engine/core/math/Vector.h"
#include "fighters/combat/CombatTypes.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::Game::Combats::Shield
{
enum class eBlockType
{
    None,
    Block,
    Parry,
    Break
};

/// A hit, as a guard sees it.
struct ShieldInput
{
    Vector3 Direction = Zero;
    Vector3 Point = Zero;
    float Power = 0.0f; ///< The energy that blocking it costs.
};

struct ShieldOutput
{
    static const ShieldOutput NoBlock;

    bool IsBlocked = false;
    Vector3 Point = Zero;
    float ElapsedTime = 0.0f; ///< Seconds since the guard was raised; -1 if that is unknown.
    eBlockType Type = eBlockType::None;
};

inline const ShieldOutput ShieldOutput::NoBlock;

/// Decides what becomes of a hit on a raised guard, and shows it.
class IShield
{
public:
    virtual ~IShield() = default;

    virtual ShieldOutput CanDefend(Characters::TCharacter& i_Character, const Commands::Args& i_Args,
                                   const ShieldInput& i_Input) = 0;
    /// Self is the defender.
    virtual void OnDefend(const Commands::Args& i_Args, const ShieldOutput& i_Output,
                          const Reaction::ReactionInput& i_Reaction) = 0;
    virtual void OnRaise(Characters::TCharacter& i_Character) = 0;
    virtual void OnLower(Characters::TCharacter& i_Character) = 0;
};
}

#pragma once

#include "engine/core/math/Vector.h"
#include "fighters/combat/CombatTypes.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::Game::Combats::Reaction
{
/// A hit, as its victim feels it.
struct ReactionInput
{
    Vector3 Direction = Zero; ///< The way it pushes, in the victim's space.
    float Power = 0.0f;
    float Damage = 0.0f;
    int StrikeIndex = 0; ///< The attacker's combo id.
};

/// What a reaction has begun to play.
struct ReactionOutput
{
    static const ReactionOutput None;

    float Length = 0.0f; ///< The clip's, in seconds.
    float Speed = 0.0f;
    float CancelTime = 0.0f;
    float Gravity = 0.0f;
    Handle<Combats::Reaction::Reaction> Reaction;
    std::shared_ptr<const Combats::Reaction::ReactionItem> ReactionItem;
};

inline const ReactionOutput ReactionOutput::None;

/// What a fighter plays when it is hit. In the arguments, self is the victim and the target is the attacker.
class IReaction
{
public:
    /// Shared, so that one that is playing survives a change of the list that it came from.
    using Item = std::shared_ptr<const ReactionItem>;

    virtual ~IReaction() = default;

    /// The item that answers the hit, or null.
    virtual Item CanRun(Characters::TCharacter* i_Character, const Commands::Args& i_Args,
                        const ReactionInput& i_Input) const = 0;
    /// Plays the first item.
    virtual ReactionOutput Run(Characters::TCharacter* i_Character, const Commands::Args& i_Args,
                               const ReactionInput& i_Input) = 0;
    virtual ReactionOutput Run(Characters::TCharacter* i_Character, const Commands::Args& i_Args,
                               const ReactionInput& i_Input, const Item& i_Item) = 0;
    /// Replaces the choices: one for each combo step.
    virtual void SetupReaction(std::vector<ReactionSelectionData> i_List) = 0;
};
}

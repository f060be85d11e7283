#pragma once

#include "animation/data/StateData.h"
#include "engine/scene/assets/Asset.h"
#include "fighters/combat/guard/IShield.h"
#include "sequencing/commands/RunCommandList.h"

namespace Ravix::Game::Combats::Shield
{
/// What the defender does after one outcome of a guarded hit.
class TShieldResponse
{
public:
    static void Describe(Fields<TShieldResponse>& i_Fields);
    virtual ~TShieldResponse() = default;

    virtual void Run(const Commands::Args& i_Args, const ShieldOutput& i_Output,
                     const Reaction::ReactionInput& i_Reaction) const;

private:
    Handle<Reaction::Reaction> m_Reaction;
    Handle<SceneObject> m_Effect;
    Commands::RunCommandList m_OnActivation;
};

class ShieldResponseBlock final : public TShieldResponse
{
};

class ShieldResponseBreak final : public TShieldResponse
{
};

class ShieldResponseParry final : public TShieldResponse
{
};

/// A weapon's guard. The player parries a hit that comes just after raising it; any other hit costs energy, and breaks
/// the guard if that runs out.
class Shield : public Asset, public IShield
{
public:
    static void Describe(Fields<Shield>& i_Fields);

    ShieldOutput CanDefend(Characters::TCharacter& i_Character, const Commands::Args& i_Args,
                           const ShieldInput& i_Input) override;
    void OnDefend(const Commands::Args& i_Args, const ShieldOutput& i_Output,
                  const Reaction::ReactionInput& i_Reaction) override;
    void OnRaise(Characters::TCharacter& i_Character) override;
    void OnLower(Characters::TCharacter& i_Character) override;

private:
    using StateData = Animation::AnimationSystem::StateData;

    StateData m_State{StateData::eStateType::State};
    float m_Speed = 1.0f;
    float m_TransitionIn = 0.0f;
    float m_TransitionOut = 0.0f;
    ShieldResponseBlock m_Block;
    ShieldResponseBreak m_Break;
};
}

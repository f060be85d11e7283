#pragma once

#include "animation/data/GestureConfig.h"
#include "sequencing/commands/RunCommandList.h"

class AnimationClip;

namespace Ravix::Game::Entities::Characters
{
struct RollParameters
{
    static void Describe(Fields<RollParameters>& i_Fields);

    Handle<AnimationClip> Clip;
    Animation::AnimationSystem::GestureConfig Config; ///< The clip's length stands in for its duration.
    float EnergyUse = 20.0f;
};
}

namespace Ravix::Game::Datas
{
/// The settings that all fighters share.
class CharacterDataEditor
{
public:
    static void Describe(Fields<CharacterDataEditor>& i_Fields);
    /// The game's own.
    static const CharacterDataEditor& Get();

    void RunOnStun(const Commands::Args& i_Args) const { m_OnStun.Run(i_Args); }
    void RunOnDeath(const Commands::Args& i_Args) const { m_OnDeath.Run(i_Args); }

    float MinInputMagnitude = 0.1f;
    float BufferWindow = 0.3f;
    float ParryTime = 0.25f; ///< Seconds after raising the guard in which a hit is parried.
    Entities::Characters::RollParameters Roll;

private:
    Commands::RunCommandList m_OnStun;
    Commands::RunCommandList m_OnDeath;
};
}

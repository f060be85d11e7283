#pragma once

#include "fighters/character/CharacterTypes.h"
#include "sequencing/tracks/StrikeClips.h"

namespace Ravix::Game::Characters
{
/// Pulls a striker and its target to the places that one strike asks for.
class MotionWarp
{
public:
    /// The progress is from 0 to 1, or negative outside the warp's span. The first step after the span still moves, so
    /// that the warp ends exactly at its goals. False when nothing was moved.
    bool Step(float i_Progress, const Tracks::ClipMotionWarp& i_Clip, const Commands::Args& i_Args);

private:
    enum class eStage
    {
        Waiting,
        Warping,
        Finished
    };

    struct Path
    {
        static Path From(const SceneObject* i_Object, Location i_Goal);
        void Place(const TCharacter* i_Fighter, float i_Share) const;

        Vector3 StartPosition = Zero;
        Quaternion StartRotation = Identity;
        Location Goal;
    };

    eStage m_Stage = eStage::Waiting;
    Path m_Self;
    Path m_Target;
};
}

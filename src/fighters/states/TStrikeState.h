#pragma once

#include "fighters/combat/CombatTypes.h"
#include "fighters/states/MotionWarp.h"
#include "fighters/states/TCharacterState.h"
#include "sequencing/tracks/StrikePhases.h"

namespace Ravix::Game::Characters
{
/// Base of the actions that play the machine's strike: they share its timing, its warp and its synchronised reaction.
class TStrikeState : public TCharacterState
{
public:
    /// False while the strike takes no new input.
    bool CanCancel() const;
    bool TryToCancel() override;
    void ForceCancel() override;

protected:
    /// Takes over the machine's strike and arguments; false when there is nothing to play, or nothing to play it on.
    bool prepare();
    void play(const Tracks::StrikeSpeed& i_Speed);
    /// The fighter that was put into the strike's synchronised reaction, if any.
    TCharacter* playSyncReaction() const;
    void stop();
    void onEnterPhaseFinish();

    /// `None` once it is over.
    eStrikePhase phaseNow() const;
    /// The share of the strike that has passed.
    float progress() const;
    /// Outside the warp's span the target follows its root motion, and so does this fighter if asked to.
    void warp(bool i_UseRootMotionOutside);

    const Combats::Strike::Strike* strike() const { return m_Strike; }
    const Tracks::StrikeSpeed& speed() const { return m_Speed; }
    const Commands::Args& args() const { return m_Args; }
    /// Null if the target is no fighter.
    TCharacter* target() const;

private:
    Handle<Combats::Strike::Strike> m_Strike;
    Commands::Args m_Args;
    float m_StartTime = 0.0f;
    Tracks::StrikeSpeed m_Speed;
    Tracks::StrikeDuration m_Duration;
    std::shared_ptr<Tracks::CancelStrikeSequence> m_Cancel; ///< Only while a strike plays.
    MotionWarp m_Warp;
};
}

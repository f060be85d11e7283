#pragma once

#include "engine/core/Event.h"
#include "fighters/pilots/TLogic.h"

namespace Ravix::Game::Entities::Characters::Previews
{
/// Has its fighter play the deck's combo over and over while the deck is open.
class PreviewLogic : public TLogic
{
public:
    /// The fighter was put back to idle.
    static inline StaticEvent<> OnReset;

    void OnActivate(TCharacter* i_Character) override;
    void OnDeactivate() override;

private:
    void onDeckOpened();
    void onDeckUpdated();

    void play();
    void stop();
    void stopLoop() { m_Routine.Stop(); }
    void resetToIdle();
    void pressAttack();
    Routine rebuild();
    Routine loop();

    Routine m_Routine; ///< The loop, or the rebuild that leads to it.
};
}

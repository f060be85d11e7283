#pragma once

#include "menus/results/TPayoutScreen.h"
#include "shops/unlocks/UnlockData.h"

class ParticleSystem;

/// The result of a fight that was won. After the pay-out it reveals what the new level unlocks.
class Screen_LevelCompleted : public TPayoutScreen
{
public:
    static void Describe(Fields<Screen_LevelCompleted>& i_Fields);

    void OnEnabled() override;

protected:
    void onClaimFinished() override;
    /// The level is stored as won in the frame in which this screen opens.
    bool isOwedAtOnce() const override { return true; }

private:
    void reveal(const Ravix::Game::Shops::Unlocks::UnlockData& i_UnlockData);

    std::vector<Handle<ParticleSystem>> m_Confetti;
};

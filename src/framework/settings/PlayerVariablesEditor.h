#pragma once

#include "engine/core/Object.h"
#include "framework/settings/LaterTypes.h"

#include <memory>
#include <vector>

namespace RavixSDK
{
struct PlayerVariablesEditorBase
{
};

struct PlayerVariablesEditor : PlayerVariablesEditorBase
{
    static void Describe(Fields<PlayerVariablesEditor>& i_Fields);

    float EnergyCoolDown = 0.4f; ///< Seconds from spending energy until it recovers.
    float EnergyRecovery = 0.7f;
    float MinMagnitude = 0.1f; ///< The stick's dead zone.
    float BufferWindow = 0.5f; ///< Seconds for which a press waits to be used.
    std::vector<std::shared_ptr<Ravix::Game::Datas::AnimationStateData>> WinAnimStates;
};
}

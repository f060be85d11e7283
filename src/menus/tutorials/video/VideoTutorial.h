#pragma once

#include "menus/tutorials/TTutorial.h"

namespace Ravix::Game::Tutorials
{
/// Shows the controls before the first fight, which the game manager holds back until they have been seen.
class VideoTutorial : public TTutorial
{
public:
    void OnLevelStart() override;
    void OnTransitionShowComplete(Managers::eTransitionType i_Type) override;
};
}

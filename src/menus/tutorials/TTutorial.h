#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Tutorials
{
/// One tutorial, below the `TutorialManager`, which calls it. It decides when its screen opens and its flag is cleared.
class TTutorial : public Component
{
public:
    virtual void OnStartUp() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnGameReset() {}
    virtual void OnLevelStart() {}
    virtual void OnTransitionShowComplete(Managers::eTransitionType /*i_Type*/) {}
    virtual void OnTransitionHideComplete(Managers::eTransitionType /*i_Type*/) {}
};
}

/*
 * Listens for object impulses only while the component is enabled.
 */
#include "presentation/props/TImpulseResponder.h"

#include "framework/events/EventManager.h"

namespace Ravix::Game::Props
{
using Managers::EventManager;

void TImpulseResponder::OnEnabled()
{
    // The handler is virtual, so an impulse reaches the subclass's override.
    EventManager::ObjectImpulseEvent::Register(this, &TImpulseResponder::onImpulse);
    activate();
}

void TImpulseResponder::OnDisabled()
{
    EventManager::ObjectImpulseEvent::UnRegister(this, &TImpulseResponder::onImpulse);
    deactivate();
}
}

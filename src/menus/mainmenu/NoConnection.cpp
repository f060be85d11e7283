/*
 * Reacts to the no-connection event by showing a notice object, and hides it again through a
 * delayed call. The state and the object's visibility change together in one setter, so neither
 * can drift from the other.
 */
#include "menus/mainmenu/NoConnection.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Helpers
{
using Managers::EventManager;

REGISTER_TYPE(NoConnection);

constexpr float SecondsShown = 1.5f;

void NoConnection::Describe(Fields<NoConnection>& i_Fields)
{
    i_Fields.Add("m_Root", &NoConnection::m_Root);
}

void NoConnection::OnEnabled()
{
    setState(eState::Closed);
    EventManager::OnNoConnection::Register(this, &NoConnection::onNoConnection);
}

void NoConnection::OnDisabled()
{
    EventManager::OnNoConnection::UnRegister(this, &NoConnection::onNoConnection);
}

void NoConnection::onNoConnection()
{
    // An event that comes while the notice is open is dropped: it neither prolongs the notice nor
    // queues a second close.
    if (m_State == eState::Opened)
        return;
    setState(eState::Opened);
    const auto close = [this] { setState(eState::Closed); };
    // The unscaled clock lets the notice close on time even while game time is slowed or stopped.
    CallLater(SecondsShown, close, eClock::Unscaled);
}

void NoConnection::setState(eState i_State)
{
    m_State = i_State;
    SetActive(m_Root, i_State == eState::Opened);
}
}

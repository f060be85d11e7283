/*
 * Plays a timed sequence each time the screen is enabled: the search is shown, then the match, and
 * then the gameplay transition is opened. The screen doesn't close at that point. It stays until a
 * transition reports that it has finished hiding, and it listens for that only while enabled.
 */
#include "menus/screens/Screen_MatchMaking.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/Screen_Transition.h"

using Ravix::Game::Managers::eTransitionType;
using Ravix::Game::Managers::EventManager;

REGISTER_TYPE(Screen_MatchMaking);

void Screen_MatchMaking::Describe(Fields<Screen_MatchMaking>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_FindingMatch", &Screen_MatchMaking::m_FindingMatch)
        .Add("m_MatchFound", &Screen_MatchMaking::m_MatchFound)
        .Add("m_Duration", &Screen_MatchMaking::m_Duration)
        .Add("m_DelayBeforeStart", &Screen_MatchMaking::m_DelayBeforeStart);
}

void Screen_MatchMaking::OnEnabled()
{
    initialize();
    EventManager::OnTransitionHideComplete::Register(this, &Screen_MatchMaking::onHideComplete);
}

void Screen_MatchMaking::OnDisabled()
{
    EventManager::OnTransitionHideComplete::UnRegister(this, &Screen_MatchMaking::onHideComplete);
}

void Screen_MatchMaking::initialize()
{
    // With the default fields, a wait of 0.8 shows the match after 0.8 seconds and opens the
    // transition after 1.3.
    const float wait = Random::Range(m_Duration.x, m_Duration.y);
    // Ends a run from an earlier opening, which could otherwise open the transition a second time.
    m_Sequence.Kill();
    m_Sequence = Tweens::Sequence(this)
                     .AppendCallback([this] { show(false); })
                     .AppendInterval(wait)
                     .AppendCallback([this] { show(true); })
                     .AppendInterval(m_DelayBeforeStart)
                     .AppendCallback([] { Screen_Transition::Open(eTransitionType::Gameplay); });
}

void Screen_MatchMaking::show(bool i_IsFound)
{
    SetActive(m_FindingMatch, !i_IsFound);
    SetActive(m_MatchFound, i_IsFound);
}

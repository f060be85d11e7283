#pragma once

#include "engine/core/math/Vector.h"
#include "framework/events/EventManager.h"
#include "framework/screens/TMenuScreen.h"

/// A short search for an opponent, which then starts the transition to the fight.
class Screen_MatchMaking : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<Screen_MatchMaking>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void initialize();
    void show(bool i_IsFound);
    void onHideComplete(Ravix::Game::Managers::eTransitionType) { Close(); }

    Handle<SceneObject> m_FindingMatch;
    Handle<SceneObject> m_MatchFound;
    Vector2 m_Duration{0.5f, 1.0f}; ///< The search's least and most seconds.
    float m_DelayBeforeStart = 0.5f;
    TweenSequence m_Sequence;
};

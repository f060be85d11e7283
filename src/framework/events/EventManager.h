#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "framework/events/FlashParameters.h"

namespace Ravix::Game::Characters
{
class TCharacter;
}

namespace Ravix::Game::Managers
{
BOOST_DEFINE_ENUM_CLASS(eTransitionType, MainMenu, Gameplay)

/// One game-wide event; `Self` tells apart those with the same arguments.
template <class Self, class... Args>
class HubEvent
{
public:
    template <class T, class F>
    static void Register(T* i_Receiver, F i_Callback)
    {
        onEvent.Subscribe(i_Receiver, std::move(i_Callback));
    }

    template <class T, class F>
    static void UnRegister(T* i_Receiver, F i_Callback)
    {
        onEvent.Unsubscribe(i_Receiver, i_Callback);
    }

    static void Trigger(Args... i_Args) { onEvent.Raise(i_Args...); }

private:
    static inline StaticEvent<Args...> onEvent;
};

/// Where fighters, the match and the transition tell the rest of the game what happened, without knowing who listens.
struct EventManager
{
    using Fighter = Characters::TCharacter*;

    using CharacterDeathEvent = HubEvent<struct DeathTag, Fighter>;
    /// The attacker, then the fighter that it acts on.
    using OnCharacterHitTaken = HubEvent<struct HitTakenTag, Fighter, Fighter>;
    using OnCharacterTakeDown = HubEvent<struct TakeDownTag, Fighter, Fighter>;
    using OnCharacterTakeDownFinished = HubEvent<struct TakeDownFinishedTag, Fighter>;
    using OnCharacterParry = HubEvent<struct ParryTag, Fighter, Fighter>;
    using OnCharacterParryFinished = HubEvent<struct ParryFinishedTag, Fighter>;

    using ScreenFlashDamageEvent = HubEvent<struct ScreenFlashTag, FlashParameters>;
    /// With the impulse's intensity.
    using ObjectImpulseEvent = HubEvent<struct ObjectImpulseTag, float>;
    /// The fight is decided, and its result screen is about to open.
    using OnPreGameEnd = HubEvent<struct PreGameEndTag>;
    using OnNoConnection = HubEvent<struct NoConnectionTag>;

    /// In their order: the view is about to be covered, is covered, is about to be revealed, is revealed.
    using OnTransitionPreHideComplete = HubEvent<struct PreHideTag, eTransitionType>;
    using OnTransitionHideComplete = HubEvent<struct HideTag, eTransitionType>;
    using OnTransitionPreShowComplete = HubEvent<struct PreShowTag, eTransitionType>;
    using OnTransitionShowComplete = HubEvent<struct ShowTag, eTransitionType>;
};
}

/*
 * Notes the time when a level starts and, at each event in StopEvents, stores the rounded seconds
 * since then in s_Playtime, where Playtime() reads them.
 */
#include "framework/loop/PlayTimeProvider.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"

namespace RavixSDK
{
namespace
{
constexpr StaticEvent<>* StopEvents[] = {&GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
                                         &GameManagerBase::OnGameReset};
}

REGISTER_TYPE(PlayTimeProvider);

void PlayTimeProvider::OnEnabled()
{
    GameManagerBase::OnLevelStarted.Subscribe(this, &PlayTimeProvider::start);
    for (StaticEvent<>* event : StopEvents)
        event->Subscribe(this, &PlayTimeProvider::stop);
}

void PlayTimeProvider::OnDisabled()
{
    GameManagerBase::OnLevelStarted.Unsubscribe(this, &PlayTimeProvider::start);
    for (StaticEvent<>* event : StopEvents)
        event->Unsubscribe(this, &PlayTimeProvider::stop);
}

void PlayTimeProvider::start()
{
    m_StartTime = Time::Now();
}

void PlayTimeProvider::stop()
{
    // The start time is kept, so a later stop measures from it again: a level started at 10.0,
    // failed at 30.4 and completed at 52.6 after a continue gives 20 and then 43.
    m_FinishTime = Time::Now();
    *s_Playtime = Math::RoundToInt(m_FinishTime - m_StartTime);
}
}

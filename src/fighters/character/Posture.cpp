/*
 * Records a posture with the time it was set, and reports standing as settled only after more than
 * 0.6 seconds.
 */
#include "fighters/character/Posture.h"

#include "engine/core/Time.h"

namespace Ravix::Game::Characters
{
void Posture::SetPostureType(ePostureType i_Type)
{
    // Setting the same posture again also restarts the wait.
    m_TimeSincePostureChange = Time::Now();
    m_PostureType = i_Type;
}

bool Posture::IsPostureSet() const
{
    constexpr float SecondsToSettle = 0.6f;
    return m_PostureType == ePostureType::Standing && Time::Now() - m_TimeSincePostureChange > SecondsToSettle;
}
}

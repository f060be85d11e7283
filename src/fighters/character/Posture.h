#pragma once

#include "engine/core/Enum.h"

namespace Ravix::Game::Characters
{
BOOST_DEFINE_ENUM_CLASS(ePostureType, Standing, KnockedDown, Dead)

/// Whether a fighter is on its feet, and since when.
class Posture
{
public:
    void Initialize() { SetPostureType(ePostureType::Standing); }
    void SetPostureType(ePostureType i_Type);

    ePostureType PostureType() const { return m_PostureType; }
    /// The game time of the latest change; not a duration.
    float TimeSincePostureChange() const { return m_TimeSincePostureChange; }
    /// It has been standing for long enough to be attacked fairly.
    bool IsPostureSet() const;

private:
    ePostureType m_PostureType = ePostureType::Standing;
    float m_TimeSincePostureChange = -9999.0f;
};
}

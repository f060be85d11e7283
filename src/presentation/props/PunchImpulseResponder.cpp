/*
 * Drives a list of kickbacks through the responder's hooks. Enabling records their rest poses, an
 * impulse jolts them all at one intensity, and disabling puts them back, so that the next enabling
 * doesn't record a displaced pose.
 */
#include "presentation/props/PunchImpulseResponder.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Props
{
REGISTER_TYPE(PunchImpulseResponder);

void PunchImpulseResponder::Describe(Fields<PunchImpulseResponder>& i_Fields)
{
    i_Fields.Add("m_Kickbacks", &PunchImpulseResponder::m_Kickbacks);
}

void PunchImpulseResponder::activate()
{
    for (Helpers::Kickback& kickback : m_Kickbacks)
        kickback.Initialize();
}

void PunchImpulseResponder::deactivate()
{
    for (Helpers::Kickback& kickback : m_Kickbacks)
        kickback.StopKickBack();
}

void PunchImpulseResponder::onImpulse(float i_Intensity)
{
    for (Helpers::Kickback& kickback : m_Kickbacks)
        kickback.KickBack(i_Intensity);
}
}

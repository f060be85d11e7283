/*
 * Describes the volume, the field that the sound records share.
 */
#include "audio/data/TAudioData.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
void TAudioData::Describe(Fields<TAudioData>& i_Fields)
{
    i_Fields.Add("m_Volume", &TAudioData::m_Volume);
}
}

/*
 * Lists the offset as a field; `VirtualCamera::Shot` adds it to the position.
 */
#include "engine/animation/cameras/CameraOffset.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(CameraOffset);

void CameraOffset::Describe(Fields<CameraOffset>& i_Fields)
{
    i_Fields.Add("m_Offset", &CameraOffset::m_Offset);
}

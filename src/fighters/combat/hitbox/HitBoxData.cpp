/*
 * Holds a strike's choice of hit boxes and decides whether a given box takes part.
 */
#include "fighters/combat/hitbox/HitBoxData.h"

#include "engine/core/data/Fields.h"
#include "fighters/combat/hitbox/HitBox.h"

void HitBoxData::Describe(Fields<HitBoxData>& i_Fields)
{
    i_Fields.Add("m_Direction", &HitBoxData::m_Direction)
        .Add("m_Prediction", &HitBoxData::m_Prediction)
        .Add("m_FindType", &HitBoxData::m_FindType)
        .Add("m_ID", &HitBoxData::m_ID);
}

bool HitBoxData::UseHitBox(const HitBox& i_Box) const
{
    // Ids are compared by their hashes, and None matches no box at all.
    return m_FindType == eFindHitBoxType::All || (m_FindType == eFindHitBoxType::ById && i_Box.Id() == m_ID.Hash());
}

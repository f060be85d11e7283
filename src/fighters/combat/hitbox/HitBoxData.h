#pragma once

#include "engine/core/Enum.h"
#include "framework/helpers/IdString.h"

class HitBox;

BOOST_DEFINE_ENUM_CLASS(eStrikeDirection, None, Left, Right, Forward, Backwards, Upwards, Downwards)
BOOST_DEFINE_ENUM_CLASS(eFindHitBoxType, All, None, ById)

/// Which of a fighter's hit boxes a strike sweeps, how finely, and which way its hits push.
class HitBoxData
{
public:
    /// Of boxes and strikes alike, so that they match unless told otherwise.
    static constexpr const char* DefaultID = "hitBox_id";

    static void Describe(Fields<HitBoxData>& i_Fields);

    /// In the attacker's space.
    eStrikeDirection Direction() const { return m_Direction; }
    int Predictions() const { return m_Prediction; }
    bool UseHitBox(const HitBox& i_Box) const;

private:
    eStrikeDirection m_Direction = eStrikeDirection::Forward;
    int m_Prediction = 1;
    eFindHitBoxType m_FindType = eFindHitBoxType::All;
    Ravix::Game::Helpers::IdString m_ID{DefaultID};
};

/*
 * Names the icon burst's settings to a Fields object, with one burst for increases and another for
 * decreases, and applies the show mode to a change of the amount.
 */
#include "shops/coins/settings/ReceiveAnimData.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK::Collectable
{
void ReceiveAnimData::BurstAnimData::Describe(Fields<BurstAnimData>& i_Fields)
{
    // BaseAnimData adds no field and just sets MaxAmount to 15, so its base IconStream is listed
    // directly.
    i_Fields.Base<IconStream>()
        .Base<BurstRing>()
        .Add("BurstOffset", &BurstAnimData::BurstOffset)
        .Add("MoveDuration", &BurstAnimData::MoveDuration)
        .Add("MoveEase", &BurstAnimData::MoveEase)
        .Add("IsRotate", &BurstAnimData::IsRotate)
        .Add("RotateOffsetMax", &BurstAnimData::RotateOffsetMax)
        .Add("RotateEase", &BurstAnimData::RotateEase)
        .Add("IsScale", &BurstAnimData::IsScale)
        .Add("FinalScale", &BurstAnimData::FinalScale)
        .Add("ScaleEase", &BurstAnimData::ScaleEase)
        .Add("IsFade", &BurstAnimData::IsFade)
        .Add("FinalFadeValue", &BurstAnimData::FinalFadeValue)
        .Add("FinalEase", &BurstAnimData::FinalEase);
}

void ReceiveAnimData::Describe(Fields<ReceiveAnimData>& i_Fields)
{
    i_Fields.Add("AnimMode", &ReceiveAnimData::AnimMode)
        .Add("ShowMode", &ReceiveAnimData::ShowMode)
        .Add("IsPunchIconScale", &ReceiveAnimData::IsPunchIconScale)
        .Add("IncreaseAnimMode", &ReceiveAnimData::IncreaseAnimMode)
        .Add("DecreaseAnimMode", &ReceiveAnimData::DecreaseAnimMode);
}

// The sign is kept: with OnDecreaseAmount or Both, -5 gives -5, while OnIncreaseAmount or None
// turns it into 0. Zero is treated as a decrease, but gives 0 in every mode.
int ReceiveAnimData::ShownPartOf(int i_Change) const
{
    const eShowMode own = i_Change > 0 ? eShowMode::OnIncreaseAmount : eShowMode::OnDecreaseAmount;
    return ShowMode == own || ShowMode == eShowMode::Both ? i_Change : 0;
}
}

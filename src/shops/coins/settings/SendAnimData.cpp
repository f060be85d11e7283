/*
 * Names the settings of the two ways of sending icons to a Fields object and picks the way that is
 * in use. Each mode's data joins the shared count settings of BaseAnimData with a motion of its
 * own, and SendAnimData holds both modes side by side. Changing AnimMode therefore leaves the
 * settings of the other mode as they were.
 */
#include "shops/coins/settings/SendAnimData.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK::Collectable
{
void LinearMotion::Describe(Fields<LinearMotion>& i_Fields)
{
    i_Fields.Add("InitialSizeDeltaAmount", &LinearMotion::InitialSizeDeltaAmount)
        .Add("InitialSizeDeltaDuration", &LinearMotion::InitialSizeDeltaDuration)
        .Add("InitialSizeDeltaEase", &LinearMotion::InitialSizeDeltaEase)
        .Add("InitialMoveOffset", &LinearMotion::InitialMoveOffset)
        .Add("InitialMoveEase", &LinearMotion::InitialMoveEase)
        .Add("FinalSizeDeltaAmount", &LinearMotion::FinalSizeDeltaAmount)
        .Add("FinalSizeDeltaDuration", &LinearMotion::FinalSizeDeltaDuration)
        .Add("FinalSizeDeltaEase", &LinearMotion::FinalSizeDeltaEase)
        .Add("FinalAnimData", &LinearMotion::FinalAnimData);
}

void BurstMotion::Describe(Fields<BurstMotion>& i_Fields)
{
    // The key "BurstOffSet" has a capital S, unlike "BurstOffset" in ReceiveAnimData, so the two
    // are not interchangeable.
    i_Fields.Base<BurstRing>()
        .Add("BurstOffSet", &BurstMotion::BurstOffSet)
        .Add("BurstDuration", &BurstMotion::BurstDuration)
        .Add("BurstSizeDeltaAmount", &BurstMotion::BurstSizeDeltaAmount)
        .Add("BurstMoveEase", &BurstMotion::BurstMoveEase)
        .Add("BurstSizeDeltaEase", &BurstMotion::BurstSizeDeltaEase)
        .Add("WaitSizeDeltaAmount", &BurstMotion::WaitSizeDeltaAmount)
        .Add("WaitSizeDeltaEase", &BurstMotion::WaitSizeDeltaEase)
        .Add("WaitSizeDeltaDuration", &BurstMotion::WaitSizeDeltaDuration)
        .Add("FinalAnimData", &BurstMotion::FinalAnimData);
}

void SendAnimData::BaseAnimData::Describe(Fields<BaseAnimData>& i_Fields)
{
    // While IsSpecificAmount is set, IconCount ignores the amount: with SendAmount 8, sending 3
    // still gives 8 icons. Otherwise CountFor derives the number from the amount.
    i_Fields.Base<IconStream>()
        .Add("IsSpecificAmount", &BaseAnimData::IsSpecificAmount)
        .Add("SendAmount", &BaseAnimData::SendAmount);
}

void SendAnimData::LinearAnimData::Describe(Fields<LinearAnimData>& i_Fields)
{
    i_Fields.Base<BaseAnimData>().Base<LinearMotion>();
}

void SendAnimData::BurstAnimData::Describe(Fields<BurstAnimData>& i_Fields)
{
    i_Fields.Base<BaseAnimData>().Base<BurstMotion>();
}

void SendAnimData::Describe(Fields<SendAnimData>& i_Fields)
{
    i_Fields.Add("AnimMode", &SendAnimData::AnimMode)
        .Add("LinearAnimMode", &SendAnimData::LinearAnimMode)
        .Add("BurstAnimMode", &SendAnimData::BurstAnimMode);
}

// The result refers to a member of this object and must not outlive it. It exposes just the part
// that both modes share, so the motion has to be read from LinearAnimMode or BurstAnimMode. A mode
// other than Burst falls back to the linear settings.
const SendAnimData::BaseAnimData& SendAnimData::Chosen() const
{
    if (AnimMode == eAnimMode::Burst)
        return BurstAnimMode;
    return LinearAnimMode;
}
}

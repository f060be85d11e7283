/*
 * Registers the two flight records, linear and burst, and the mode that names one of them. Each
 * record is put together from two bases, one for the count and delays of the icons and one for
 * their motion, and adds no fields of its own.
 */
#include "shops/coins/settings/EarnObjectUIAnimData.h"

#include "engine/core/data/Fields.h"

void EarnObjectUIAnimData::AnimData::Describe(Fields<AnimData>& i_Fields)
{
    i_Fields.Add("CoinsNumber", &AnimData::CoinsNumber)
        .Add("DelayBetweenCoins", &AnimData::DelayBetweenCoins)
        .Add("DelayBetweenCoinsCurve", &AnimData::DelayBetweenCoinsCurve);
}

void EarnObjectUIAnimData::LinearAnimData::Describe(Fields<LinearAnimData>& i_Fields)
{
    // The base class brings the name LinearMotion into scope, so it needs no namespace here.
    i_Fields.Base<AnimData>().Base<LinearMotion>();
}

void EarnObjectUIAnimData::BurstAnimData::Describe(Fields<BurstAnimData>& i_Fields)
{
    i_Fields.Base<AnimData>().Base<BurstMotion>();
}

void EarnObjectUIAnimData::Describe(Fields<EarnObjectUIAnimData>& i_Fields)
{
    i_Fields.Add("SpawnMode", &EarnObjectUIAnimData::SpawnMode)
        .Add("LinearMode", &EarnObjectUIAnimData::LinearMode)
        .Add("BurstMode", &EarnObjectUIAnimData::BurstMode);
}

#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace RavixSDK
{
/// The places that ask for a rewarded video. The names go to the ad service and to analytics.
BOOST_DEFINE_ENUM_CLASS(eRewardVideoPlacements, none, level_complete_claim_rv, level_failed_revive_rv, get_stage_rv,
                        get_skin_rv, get_weapon_rv, get_card_rv)

/// `Success` means that the video has started; its outcome comes later.
BOOST_DEFINE_ENUM_CLASS(eRewardVideoCallResult, Success, RewardVideoIsNotAvailable)

struct IAdRewardVideo
{
    /// With the placement, and whether the video paid its reward.
    static inline StaticEvent<std::string_view, bool> OnRewardClose;
};
}

/*
 * Holds the texts sent to the analytics service as event names, parameter keys and a few fixed
 * values. Editing a text changes what the service receives, whereas renaming a constant does not.
 */
#pragma once

#include <string_view>

/// The names of the analytics events and of their parameters.
namespace RavixSDK::EventNameUtils
{
inline constexpr std::string_view Ads_Type = "ads_type";
// This and the next are values of Ads_Type, not keys of their own.
inline constexpr std::string_view Ads_Interstitial = "interstitial";
inline constexpr std::string_view Ads_RewardVideo = "rewarded";
inline constexpr std::string_view Ads_Placement = "placement";
inline constexpr std::string_view Ads_Result = "result";
inline constexpr std::string_view Ads_Connection = "connection";
// This and the next two are event names, each sent with type, placement, result and connection.
inline constexpr std::string_view Ads_Available = "video_ads_available";
inline constexpr std::string_view Ads_Started = "video_ads_started";
inline constexpr std::string_view Ads_Watched = "video_ads_watch";

inline constexpr std::string_view Level_Load = "level_load";
inline constexpr std::string_view Level_Loop = "level_loop";
inline constexpr std::string_view Level_Progress = "progress";
inline constexpr std::string_view Level_Number = "level_number";
inline constexpr std::string_view Level_Name = "level_name";
inline constexpr std::string_view Level_Count = "level_count";
inline constexpr std::string_view Level_Random = "level_random";
inline constexpr std::string_view Level_Type = "level_type";
inline constexpr std::string_view Level_GameMode = "game_mode";
// Sent with the keys from Level_Number to Level_GameMode; Level_Finish adds the three below it.
inline constexpr std::string_view Level_Start = "level_start";
inline constexpr std::string_view Level_Finish = "level_finish";
inline constexpr std::string_view Level_Time = "time";
inline constexpr std::string_view Level_Continue = "continue";
// Has the same text as Ads_Result, which causes no clash because no event carries both.
inline constexpr std::string_view Level_Result = "result";
}

/*
 * Turns ad and level events of the game into reports to the event analytics service, with a copy
 * to the debug log. Activate configures the service before the first scene, and the module
 * subscribes when it is enabled and unsubscribes when it is disabled. Ad events pass through
 * ReportAd with their type, placement and result. Level events pass through ReportLevel, with
 * parameters read from storage and the current stage at the moment of the event.
 */
#include "services/analytics/EventAnalyticsModule.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/Unicode.h"
#include "engine/services/IAnalytics.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/loop/PlayTimeProvider.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/StorageManager.h"
#include "match/stages/Stage.h"
#include "match/stages/StageManager.h"
#include "services/ads/wrappers/AdInterstitial.h"
#include "services/ads/wrappers/AdRewardVideo.h"
#include "services/analytics/EventNameUtils.h"
#include "services/analytics/LoggerUtils.h"

namespace RavixSDK
{
using namespace EventNameUtils;

REGISTER_TYPE(EventAnalyticsModule);
// Registered at program start because Activate has to run before any scene, and so any module in
// one, exists; that is why it is static.
AT_PROGRAM_START(World::AddStartUp(eStartUp::BeforeFirstScene, EventAnalyticsModule::Activate));

namespace
{
constexpr std::string_view ServiceName = "EventAnalytics";

void ReportAd(std::string_view i_Event, std::string_view i_Type, std::string_view i_Placement,
              std::string_view i_Result)
{
    Json parameters;
    parameters.Set(Ads_Type, i_Type)
        .Set(Ads_Placement, i_Placement)
        .Set(Ads_Result, i_Result)
        .Set(Ads_Connection, true);
    IEventAnalytics::Get().ReportEvent(i_Event, parameters);
    LoggerUtils::DebugLogEvent(ServiceName, i_Event, parameters);
}

void ReportLevel(std::string_view i_Event, const Json& i_Parameters)
{
    IEventAnalytics::Get().ReportEvent(i_Event, i_Parameters);
    // Sends the buffer at once for level events; ad events make no such request and leave the
    // timing to the service.
    IEventAnalytics::Get().SendEventsBuffer();
    LoggerUtils::DebugLogEvent(ServiceName, i_Event, i_Parameters);
}

Json LevelParameters()
{
    // Levels above this one are reported as random: level 2 gives false and level 3 gives true.
    constexpr int LastScriptedLevel = 2;

    const StorageManager* storage = StorageManager::Instance();
    // There may be no current stage; the name and the game mode are then empty text, so the set of
    // parameters stays the same.
    const Ravix::Game::Levels::Stage* stage = Ravix::Game::Levels::Stages::StageManager::Instance()->CurrentStage;
    return Json()
        .Set(Level_Number, storage->CurrentLevel())
        .Set(Level_Name, stage ? stage->StageName() : "")
        .Set(Level_Count, storage->LevelCount())
        .Set(Level_Random, storage->CurrentLevel() > LastScriptedLevel)
        .Set(Level_Type, "normal")
        .Set(Level_GameMode, stage ? Unicode::ToLowerInvariant(EnumName(stage->StageType())) : "");
}

void ReportLevelStart()
{
    ReportLevel(Level_Start, LevelParameters());
}

void ReportLevelFinish(std::string_view i_Result)
{
    // Extends the parameters of the start event, so both events describe the level in the same
    // way.
    ReportLevel(Level_Finish, LevelParameters()
                                  .Set(Level_Result, i_Result)
                                  .Set(Level_Time, PlayTimeProvider::Playtime())
                                  .Set(Level_Continue, 0));
}
}

void EventAnalyticsModule::Activate()
{
    // Without its settings (content that can't be read, which is logged) the service is left off.
    const GameSettings* settings = GameSettings::Instance();
    if (!settings)
        return;
    // The session timeout of 300 seconds is 5 minutes.
    IEventAnalytics::Get().Activate({.Key = settings->Analytics.EventAnalyticsSdkId,
                                     .CrashReporting = true,
                                     .SessionTimeoutSeconds = 300,
                                     .DataSending = true});
}

// Wrapper is used only for its three static events, so any class that has them with matching
// arguments will do.
template <class Wrapper>
void EventAnalyticsModule::listenTo(std::string_view i_AdType)
{
    // Builds one reporter per event name. Both names are captured as views, not as copies of the
    // text, so they must outlive the subscription; the constants passed here do. The default
    // result serves StartEvent, which carries a placement only: an interstitial start is reported
    // with the type "interstitial" and the result "start".
    const auto reporterOf = [i_AdType](std::string_view i_Event) {
        return [=](std::string_view i_Placement, std::string_view i_Result = "start") {
            ReportAd(i_Event, i_AdType, i_Placement, i_Result);
        };
    };
    Wrapper::AvailabilityEvent.Subscribe(this, reporterOf(Ads_Available));
    Wrapper::StartEvent.Subscribe(this, reporterOf(Ads_Started));
    Wrapper::WatchedEvent.Subscribe(this, reporterOf(Ads_Watched));
}

// Has to match listenTo event for event; one left out would go on reporting after the module is
// disabled, and twice once it is enabled again.
template <class Wrapper>
void EventAnalyticsModule::stopListeningTo()
{
    Wrapper::AvailabilityEvent.UnsubscribeAll(this);
    Wrapper::StartEvent.UnsubscribeAll(this);
    Wrapper::WatchedEvent.UnsubscribeAll(this);
}

void EventAnalyticsModule::OnServiceEnable()
{
    listenTo<AdInterstitial>(Ads_Interstitial);
    listenTo<AdRewardVideo>(Ads_RewardVideo);
    GameManagerBase::OnLevelStarted.Subscribe(this, ReportLevelStart);
    // Continuing a level is reported as another level start, so starts can outnumber finishes.
    GameManagerBase::OnLevelContinue.Subscribe(this, ReportLevelStart);
    // The lambda supplies the result, as the event itself does not tell a win from a loss.
    GameManagerBase::OnLevelCompleted.Subscribe(this, [] { ReportLevelFinish("win"); });
    GameManagerBase::OnLevelFailed.Subscribe(this, [] { ReportLevelFinish("lose"); });
    LoggerUtils::DebugLogEvent(ServiceName, "Initialization",
                               Json().Set("Activation", IEventAnalytics::Get().IsActivated()));
}

void EventAnalyticsModule::OnServiceDisable()
{
    stopListeningTo<AdInterstitial>();
    stopListeningTo<AdRewardVideo>();
    // One call per event removes this module's subscription, including the lambdas, because
    // removal goes by subscriber.
    for (auto* event : {&GameManagerBase::OnLevelStarted, &GameManagerBase::OnLevelContinue,
                        &GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed})
        event->UnsubscribeAll(this);
}
}

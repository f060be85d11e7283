/*
 * Drives the ads manager against the local ad provider and checks what comes out of interstitials,
 * rewarded videos, the banner and the video button. Start builds a new world, and the provider's
 * Behaviour then decides how loads and shows end. Events and callbacks add words to m_Heard, so
 * that one string comparison checks both what was reported and in which order. Time is moved on by
 * Step, RunFor and RunUntil, so a test spells out each wait it depends on.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/local/LocalAdService.h"
#include "engine/ui/Image.h"
#include "framework/buttons/BasicButton.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RVButton.h"
#include "services/ads/wrappers/AdInterstitial.h"
#include "services/ads/wrappers/AdRewardVideo.h"
#include "services/network/NetworkManager.h"

using namespace RavixSDK;
using testing::ElementsAre;

namespace
{
class Ads : public ServicesTest
{
protected:
    /// Starts a new world with the shipped ads manager, and notes what the wrappers and the callbacks report.
    void Start(eAdBehaviour i_Behaviour = eAdBehaviour::Ready)
    {
        Restart();
        m_Heard.clear();
        // The behaviour is set before the manager is initialized, so that its very first loads
        // already meet it.
        Provider().Behaviour = i_Behaviour;
        Make<NetworkManager>();
        Spawn(R"({"Template": "scenes/AdsManager.json"})");
        // The comma joins two notes, placement first, which gives pairs such as "level_complete
        // success".
        AdInterstitial::AvailabilityEvent.Subscribe(
            [this](std::string_view i_Placement, std::string_view i_Result) { Note(i_Placement), Note(i_Result); });
        AdsManager::Instance()->Initialize();
        Step(3);
    }

    static LocalAdService& Provider() { return World::Get<LocalAdService>(); }
    // Words are parted by one space with none in front, so the expected strings can be written
    // plainly.
    void Note(std::string_view i_Word) { m_Heard += (m_Heard.empty() ? "" : " ") + std::string(i_Word); }

    void Request()
    {
        // A request can be heard twice: once through a callback, and once more as "refused" when
        // the call itself returns something other than Success.
        const auto result = AdsManager::Instance()->ShowRewardVideo(
            eRewardVideoPlacements::get_skin_rv, [this] { Note("paid"); }, [this] { Note("failed"); });
        if (result != eRewardVideoCallResult::Success)
            Note("refused");
    }

    std::string m_Heard;
};
}

// Each story is played letter by letter at its level. At level 3, "WM...WM" tries one
// interstitial, since 30 s after the first is too soon, while the 40 s of "WM....LM" let a second
// one through. A watched video uses up the chance of a won level, as in "WV....M", but a cancelled
// one doesn't, as in "WCM". In "aWM.WM" the try that found no ad holds back the next one 10 s
// later.
TEST_F(Ads, TheInterstitialRule)
{
    // Won, Failed, Lost for good, Video watched, video Cancelled, Menu loaded, 10 s pass; the switch or the ads go off.
    const struct
    {
        int Level;
        std::string_view Story, Tried;
    } cases[] = {
        {5, "M", ""},
        {3, "WM", "level_complete success"},
        {2, "LM", ""},
        {3, "LM", "level_fail success"},
        {3, "FM", "level_fail success"},
        {3, "WM...WM", "level_complete success"},
        {3, "WM....LM", "level_complete success level_fail success"},
        {3, "WV....M", ""},
        {3, "WV....MWM", "level_complete success"},
        {3, "LV.M", ""},
        {3, "LV....M", "level_fail success"},
        {3, "WCM", "level_complete success"},
        {3, "sWM", ""},
        {3, "aWM.WM", "level_complete not_available"},
    };
    // A video must be over before the next letter: V waits 5 s for it to end, and C closes it by
    // its button.
    const std::map<char, std::function<void()>> actions = {
        {'W', [] { GameManagerBase::OnLevelCompleted.Raise(); }},
        {'F', [] { GameManagerBase::OnLevelFailed.Raise(); }},
        {'L', [] { GameManagerBase::OnLevelFailedNoContinue.Raise(); }},
        {'M', [] { GameManagerBase::OnLevelLoaded.Raise(); }},
        {'V', [&] { AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::none), RunFor(5.0f); }},
        {'C', [&] { AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::none), Click("Close Ad"); }},
        {'.', [&] { RunFor(10.0f); }},
        {'s', [] { AdsManager::Instance()->EnableIntersitial = false; }},
        {'a', [] { Provider().Behaviour = eAdBehaviour::Unavailable; }},
    };
    for (const auto& each : cases)
    {
        Start();
        // The level is set after Start, whose restart would otherwise come between it and the
        // story.
        StorageManager::Instance()->SetCurrentLevel(each.Level);
        // A letter that the map lacks makes at() throw, so a mistyped story can't pass unnoticed.
        for (const char action : each.Story)
            actions.at(action)();
        EXPECT_EQ(m_Heard, each.Tried) << each.Story << " at level " << each.Level;
    }
}

// The expected words follow the order of the reports: availability, the callback of the request,
// the watched event and then the closing. A video that runs to its end pays and gives "success
// paid Watched closed-paid". One that is closed early gives "success closed Canceled", with no
// word from either callback of the request.
TEST_F(Ads, EveryOutcomeOfARewardedVideo)
{
    const struct
    {
        // Before sets the scene ahead of the request, and During acts while its video is open.
        std::function<void()> Before, During;
        std::string_view Heard;
    } cases[] = {
        {[] {}, [] {}, "success paid Watched closed-paid"},
        {[] {}, [&] { Click("Poster"); }, "success paid Clicked closed-paid"},
        {[] {}, [&] { Click("Close Ad"); }, "success closed Canceled"},
        {[] { Provider().Behaviour = eAdBehaviour::Cancel; }, [] {}, "success closed Canceled"},
        {[] { Provider().Behaviour = eAdBehaviour::Fail; }, [] {}, "success failed Canceled"},
        {[] { Provider().Behaviour = eAdBehaviour::Unavailable; }, [] {}, "not_available refused"},
        {[] { AdsManager::Instance()->EnableRewardVideo = false; }, [] {}, "success failed refused"},
        // A refused request leaves the playing video its reward.
        {[] {}, [] { AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::none); },
         "success not_available paid Watched closed-paid"},
        // The loads that fail after a video are no failure of that video.
        {[] {}, [] { Provider().Behaviour = eAdBehaviour::Unavailable; }, "success paid Watched closed-paid"},
    };
    for (const auto& each : cases)
    {
        Start();
        // The placement is dropped here, because the words of this test tell of results alone.
        const auto noteResult = [this](std::string_view, std::string_view i_Result) { Note(i_Result); };
        AdRewardVideo::AvailabilityEvent.Subscribe(noteResult);
        AdRewardVideo::WatchedEvent.Subscribe(noteResult);
        IAdRewardVideo::OnRewardClose.Subscribe(
            [this](std::string_view, bool i_Paid) { Note(i_Paid ? "closed-paid" : "closed"); });
        // Before runs after Start, which would set the provider back to Ready.
        each.Before();
        Request();
        each.During();
        // With game time stopped, the video still has to run out and close, so its clock can't be
        // the scaled one.
        Time::SetScale(0.0f);
        RunFor(8.0f);
        EXPECT_EQ(m_Heard, each.Heard);
        EXPECT_FALSE(Scene::FindObject("Ad"));
    }
}

// Waits double up to a top that is then repeated: 16 s for interstitials and 64 s for rewarded
// videos. A load that succeeds puts the next failure back on the first rung of 2 s.
TEST_F(Ads, FailedLoadsAreRetriedUpTheirLaddersAndASuccessStartsThemAgain)
{
    const struct
    {
        // A pointer to a member function lets one loop run over both formats of whichever provider
        // the new world holds.
        IFullScreenAds& (IAdService::*Format)();
        std::vector<int> Delays;
    } cases[] = {{&IAdService::Interstitial, {2, 4, 8, 16, 16}}, {&IAdService::Rewarded, {2, 4, 8, 16, 32, 64, 64}}};
    for (const auto& each : cases)
    {
        Start(eAdBehaviour::Unavailable);
        IFullScreenAds& format = (Provider().*each.Format)();
        std::vector<int> delays;
        float last = 0.0f;
        format.LoadFailed.Subscribe([&](const AdInfo&) {
            // The exchange hands back the time of the previous failure while storing this one, so
            // failures at 2 s and 6 s give 2 and 4. The added 0.01 keeps a difference such as
            // 3.999 from being cut to 3.
            delays.push_back(static_cast<int>(Time::Now() - std::exchange(last, Time::Now()) + 0.01f));
        });
        // The rewarded ladder adds up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, which fits into
        // the limit of 200 s.
        ASSERT_TRUE(RunUntil([&] { return delays.size() == each.Delays.size(); }, 200.0f, 0.1f));
        EXPECT_EQ(delays, each.Delays);

        // With Fail the load succeeds and the show doesn't, which is how the ladder gets its
        // success.
        Provider().Behaviour = eAdBehaviour::Fail;
        // The next try can be a whole top rung of 64 s away, hence the limit of 70 s.
        ASSERT_TRUE(RunUntil([&] { return format.IsReady({}); }, 70.0f, 0.1f));
        format.Show({});
        // Changed after Show, so that the loads that follow fail again.
        Provider().Behaviour = eAdBehaviour::Unavailable;
        delays.clear();
        ASSERT_TRUE(RunUntil([&] { return delays.size() == 2; }, 70.0f, 0.1f));
        // The first new entry also holds the time since the last failure of the old ladder, so the
        // second one is compared: it must be the 2 s of the lowest rung.
        EXPECT_EQ(delays.back(), 2);
    }
}

TEST_F(Ads, TheBannerShowsAfterItsDelayOnlyIfOnlineThen)
{
    for (const bool isOffline : {false, true})
    {
        Start();
        Device::SetOffline(isOffline);
        EXPECT_FALSE(AdsManager::Instance()->IsBannerVisible());
        // The delay runs out within this 1.1 s, so the connection at that moment decides. In the
        // offline case, the 20 s online that follow must not bring the banner back.
        RunFor(1.1f);
        Device::SetOffline(false);
        RunFor(20.0f);
        EXPECT_EQ(AdsManager::Instance()->IsBannerVisible(), !isOffline);
        EXPECT_EQ(Scene::FindObject("Ad Banner")->IsActiveSelf(), !isOffline);
    }
}

TEST_F(Ads, OnlyChangesOfTheConnectionAreRaisedCountingFromOffline)
{
    std::vector<bool> changes;
    Make<NetworkManager>();
    // Subscribed before the first step, so that a report of the starting state would be caught
    // too.
    NetworkManager::OnNetworkStatusChanged.Subscribe([&](bool i_IsConnected) { changes.push_back(i_IsConnected); });
    for (const bool isOffline : {true, false, false, true, false})
    {
        Device::SetOffline(isOffline);
        Step();
    }
    // The five steps are offline, online, online, offline, online. The first equals the assumed
    // start and the third repeats the second, which leaves three changes.
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(Ads, AVideoButtonGreysAloneAfterAPressAndComesBackHoweverSoonItsVideoIsClosed)
{
    Start();
    auto* other = Spawn(R"({"Template": "ui/templates/RVButton.json"})")->GetComponent<RVButton>();
    auto* button = Spawn(R"({"Template": "ui/templates/RVButton.json"})")->GetComponent<RVButton>();
    button->Setup(eRewardVideoPlacements::get_card_rv, {}, [this] { Note("paid"); }, {});
    // The second Setup must not replace the first: the test ends by expecting "paid" and no
    // "second".
    button->Setup(eRewardVideoPlacements::none, {}, [this] { Note("second"); }, {});

    // The presses come at different times after the button was last seen ready, so that no lucky
    // distance to its regular check hides a button that stays grey.
    for (const float sincePoll : {2.1f, 0.1f, 1.0f, 1.9f})
    {
        RunFor(sincePoll);
        button->OnPointerClick({});
        EXPECT_EQ(button->GetComponent<Image>()->Desaturation(), 1.0f);
        EXPECT_EQ(other->GetComponent<Image>()->Desaturation(), 0.0f);
        Click("Close Ad");
        // Closing the video doesn't free the button at once. It has to come back by itself within
        // 4.5 s.
        EXPECT_FALSE(button->IsInteractable());
        ASSERT_TRUE(RunUntil([&] { return button->IsInteractable(); }, 4.5f)) << sincePoll;
    }

    button->OnPointerClick({});
    // The reward must arrive although the button that asked for it is switched off while the video
    // plays.
    button->GetSceneObject()->SetActive(false);
    RunFor(5.0f);
    // A single "paid" also proves that the four videos closed early in the loop gave nothing.
    EXPECT_EQ(m_Heard, "paid");
}

TEST_F(Ads, NothingBehindAFullScreenAdTakesATouch)
{
    const std::pair<const char*, std::function<void()>> formats[] = {
        {"interstitial", [] { AdsManager::Instance()->TryShowInterstitial("level_complete"); }},
        {"rewarded", [] { AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::none); }}};
    for (const auto& [format, show] : formats)
    {
        Start();
        // The button is stretched over its whole canvas, so a tap in the middle of the screen hits
        // it unless something lies in front.
        auto* behind = Spawn(R"({"RectTransform": {}, "Canvas": {}, "Children": [
            {"Name": "Behind", "RectTransform": {"Anchor": "Stretch"}, "Image": {}, "BasicButton": {}}]})")
                           ->GetComponentInChildren<BasicButton>();
        int taps = 0;
        behind->Setup([&] { ++taps; });
        const auto tap = [this] {
            // Began and Ended get a step each, so that the tap is spread over two frames as a
            // press and a release.
            for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended})
            {
                Input::QueueTouch(0, phase, Screen::Size() / 2.0f);
                Step();
            }
        };
        show();
        Step(2);
        ASSERT_TRUE(Scene::FindObject("Ad")) << format;
        tap();
        Time::SetScale(0.0f);
        RunFor(8.0f);
        ASSERT_FALSE(Scene::FindObject("Ad")) << format;
        tap();
        // Exactly one tap counts: the one during the ad is swallowed, and the one after it proves
        // that the button does work.
        EXPECT_EQ(taps, 1) << format;
    }
}

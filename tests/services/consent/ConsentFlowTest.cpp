/*
 * Plays the consent flow from its start to its callback, with the local consent service answering
 * as each test tells it. StartFlow runs the flow and notes its end in m_IsFinished, while the
 * tests click through the windows or let the time run. The number stored under "cons" lets a test
 * pass the first window and begin at the consent service. The last tests turn to the window
 * itself: its Hindi spelling, and whether each language has its letters and fits.
 */
#include "engine/core/Json.h"
#include "engine/core/text/Locale.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "engine/services/local/LocalConsentService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "services/ServicesTest.h"
#include "services/consent/UserConsentManager.h"
#include "services/consent/UserConsentSettings.h"

using namespace Vornix;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class ConsentFlow : public ServicesTest
{
protected:
    void StartFlow(eConsentBehaviour i_Behaviour = eConsentBehaviour::Skip)
    {
        m_IsFinished = false;
        World::Get<LocalConsentService>().Behaviour = i_Behaviour;
        UserConsentManager::Instance()->StartFlow([this] { m_IsFinished = true; });
        // A few steps bring the flow to its end or to the first thing it waits for.
        Step(5);
    }

    // A reference to the loaded settings, so a test can damage them in place. It has to do so
    // after Restart and before StartFlow.
    static UserConsentSettings& Settings() { return *Resources::Named<UserConsentSettings>("UserConsentSettings"); }
    static const std::string& TextOf(std::string_view i_Path)
    {
        // The object and its Text must exist, as neither is checked here.
        return Scene::FindObject(i_Path)->GetComponent<Text>()->GetText();
    }

    bool m_IsFinished = false;
};
}

TEST_F(ConsentFlow, OnlyTheFirstStartShowsTheWindowAndOnlyAcceptingClosesIt)
{
    // Without a kept folder, the consent given here would be lost at the restart and the second
    // start couldn't be tested.
    KeepData();
    StartFlow();
    Click("Terms Button");
    Click("Privacy Button");
    // The window has no time limit: after 30 s it is still open and the flow unfinished.
    RunFor(30.0f);
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre(HasSubstr("terms"), HasSubstr("privacy")));
    // The note gives the link that was pressed last, which is the privacy one.
    EXPECT_EQ(TextOf("GDPR Window/Canvas Group/Panel/Content/Link Note"),
              "No browser could open it. Visit\n" + Settings().PrivacyLink)
        << "where nothing opens links";
    EXPECT_FALSE(m_IsFinished || UserConsentManager::Instance()->GdprConsent());
    Click("Accept Button");
    Step(2);
    EXPECT_TRUE(m_IsFinished && UserConsentManager::Instance()->GdprConsent());
    EXPECT_FALSE(Scene::FindObject("GDPR Window"));
    EXPECT_EQ(CountLogged("AttStep is skipped!"), 1);

    Restart();
    StartFlow();
    EXPECT_TRUE(m_IsFinished);
    EXPECT_FALSE(Scene::FindObject("GDPR Window"));
}

// A service that skips or fails ends the wait at once, and a silent one is given up after 20 s.
// Being offline shortens this to 5 s. A missing ruleset id also takes the full 20 s and is the one
// case that logs an error.
TEST_F(ConsentFlow, TheWaitForTheConsentServiceIsBoundedInRealTime)
{
    const struct
    {
        eConsentBehaviour Behaviour;
        bool IsOffline, HasRuleset;
        float Seconds;
        std::string_view Reason;
    } cases[] = {{eConsentBehaviour::Skip, false, true, 0.0f, "should not be collected"},
                 {eConsentBehaviour::Error, false, true, 0.0f, "because of the CMP's initialization error"},
                 {eConsentBehaviour::Silent, false, true, 20.0f, "because of timeout"},
                 {eConsentBehaviour::Skip, true, true, 5.0f, "because of timeout"},
                 {eConsentBehaviour::Skip, false, false, 20.0f, "because of timeout"}};
    for (const auto& each : cases)
    {
        Restart();
        // The log is emptied for each case, because three of them end with the same reason.
        m_Log.clear();
        Store::SetInt("cons", 1);
        Device::SetOffline(each.IsOffline);
        // Game time stands still, so a wait counted in scaled time would never end.
        Time::SetScale(0.0f);
        if (!each.HasRuleset)
            Settings().CmpRulesetId.clear();
        StartFlow(each.Behaviour);
        ASSERT_TRUE(RunUntil([&] { return m_IsFinished; }, 30.0f));
        // Read from the start of the world, so the tolerance has to cover the steps made by
        // StartFlow.
        EXPECT_NEAR(Time::UnscaledNow(), each.Seconds, 0.15f) << each.Reason;
        EXPECT_EQ(CountLogged(each.Reason), 1);
        EXPECT_EQ(TakeErrors().size(), each.HasRuleset ? 0u : 1u);
    }
}

TEST_F(ConsentFlow, TheFirstLayerIsAnsweredShownAgainOnceAtATimeAndForgotten)
{
    Store::SetInt("cons", 1);
    StartFlow(eConsentBehaviour::Ask);
    UserConsentManager* consent = UserConsentManager::Instance();
    EXPECT_TRUE(consent->CmpIsReadyButNotShown() && !m_IsFinished);
    Click("Deny All");
    Step(3);
    EXPECT_TRUE(consent->NeedShowCmpButton() && m_IsFinished);

    const Task<bool> first = consent->ShowCmpFromSettings();
    // The layer is already open, so the second call is done at once instead of opening another
    // one.
    EXPECT_TRUE(consent->ShowCmpFromSettings().IsDone());
    Click("Accept All");
    Step(3);
    // The first call lasts until its layer has been answered.
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(Scene::FindObject("Consent Layer"));

    consent->RemoveConsent();
    Step();
    // Both keys must go, the one of the window and the one of the consent service.
    EXPECT_FALSE(Store::HasKey("cons") || Store::HasKey("conscmp"));
}

TEST_F(ConsentFlow, BrokenSettingsEndTheFlowWithoutItsCallback)
{
    // These lambdas capture nothing, which lets them turn into plain function pointers.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Settings().Steps.resize(1); }, "Can't find GDPR or CMP step"},
        {[] { Settings().PopupTemplate = nullptr; }, "no GDPR window"}};
    for (const auto& [damage, error] : cases)
    {
        Restart();
        damage();
        StartFlow();
        // Longer than the longest wait of 20 s, so a callback that came by way of the timeout
        // would be noticed.
        RunFor(25.0f);
        EXPECT_FALSE(m_IsFinished);
        // One error and no more, so the flow must stop at the first thing that is broken.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(ConsentFlow, HindiIsConvertedOnlyForALegacyFont)
{
    Locale::Set("hi-IN");
    StartFlow();
    // The shipped window has no legacy font, so its Hindi stays in Unicode.
    EXPECT_EQ(TextOf("Heading"), "स्वागत है!");
    EXPECT_EQ(TextOf("HindiText"), "यह गेम खेलकर आप");
    EXPECT_EQ(TextOf("Short Name/Company"), "Ravix Games");

    // Takes over the shipped window and sets its legacy font field, which is what switches the
    // conversion on.
    WriteContent("Legacy.json", R"({"Template": "consent/GDPRWindow.json",
                                    "GDPRWindowController": {"hindiFontChankaya": "fonts/Plain.json"}})");
    WriteContent("resources/UserConsentSettings.json", R"({"$type": "UserConsentSettings", "CmpRulesetId": "x",
        "companyName": "Twelve Chars", "popupTemplate": "Legacy.json", "initStep": {"$type": "InitStep"},
        "steps": [{"$type": "GdprStep"}, {"$type": "CmpStep"}]})");
    Restart();
    // Set again, as the new world is given its language before the flow builds the window.
    Locale::Set("hi-IN");
    StartFlow();
    EXPECT_EQ(TextOf("Heading"), "Lokxr gS!");
    EXPECT_EQ(TextOf("HindiText"), ";g xse [ksydj vki");
    // The length of the name picks its place: the 11 characters above go to the short one, and
    // these 12 to the long one.
    EXPECT_EQ(TextOf("Long Name/Company"), "Twelve Chars");
}

TEST_F(ConsentFlow, EveryLanguageOfTheWindowHasItsLettersAndFitsItsRectangles)
{
    const std::optional<Json> texts =
        Json::Parse(Files::Read(Resources::FullPath("resources/UserConsentLocalization.json")).value_or(""));
    // A file that is missing reads as empty text, which doesn't parse, so the test stops here
    // instead of passing with no languages.
    ASSERT_TRUE(texts);
    for (const Json& language : (*texts)["localizations"].Items())
    {
        const std::string& iso = language["languageIso"].Text();
        Restart();
        Locale::Set(iso);
        StartFlow();
        const SceneObject* window = Scene::FindObject("GDPR Window");
        ASSERT_TRUE(window) << iso;
        for (Text* text : window->GetComponentsInChildren<Text>())
        {
            // Hidden and empty texts draw nothing, so they are left out.
            if (!text->IsActiveAndEnabled() || text->GetText().empty())
                continue;
            // Decoded first, because letters and caret places are counted in characters and not in
            // bytes.
            const std::u32string letters = Unicode::Decode(text->GetText());
            // Characters below the space, such as a line break, need no glyph. For the others, the
            // face that the font picks must really have the letter.
            for (const char32_t letter : letters)
                EXPECT_TRUE(letter < U' ' || text->GetFont()->FaceFor(letter)->Has(letter))
                    << iso << ": U+" << std::hex << uint32_t(letter) << " in " << text->Name();

            // No line runs out of the rectangle: every caret lies inside it.
            const Rect room = text->GetRectTransform()->GetRect();
            int outside = 0;
            // A text of n letters has n + 1 caret places, the last one behind its final letter.
            for (int i = 0; i <= int(letters.size()); ++i)
            {
                const Rect caret = text->CaretRect(i);
                // Each comparison allows half a unit for rounding, and a caret that is out on
                // several sides counts once.
                outside += caret.x < room.x - 0.5f || caret.x > room.XMax() + 0.5f || caret.y < room.y - 0.5f ||
                           caret.YMax() > room.YMax() + 0.5f;
            }
            EXPECT_EQ(outside, 0) << iso << ": " << text->Name();
        }
    }
}

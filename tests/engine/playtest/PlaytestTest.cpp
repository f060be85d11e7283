/*
 * Runs playtest scripts of a few lines against small scenes and checks what they print or which
 * error they end on. The scenes' clicks and typed text go into Store, where the scripts read them
 * back with expect and dump. PlayScript writes the scenes and ends its own world, and each
 * Playtest then starts from m_Options.
 */
#include "engine/playtest/Playtest.h"

#include "engine/core/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

using testing::HasSubstr;

namespace
{
/// Counts its button's clicks in the store and switches another object; without one, a click is an error.
class ClickSwitch : public Component
{
public:
    static void Describe(Fields<ClickSwitch>& i_Fields) { i_Fields.Add("Target", &ClickSwitch::m_Target); }

    // An object with a text field stores what is typed and returns early, so it needs no Button.
    void OnCreated() override
    {
        if (auto* field = GetComponent<TextField>())
            return field->OnValueChanged.Subscribe(
                [](const std::string& i_Text) { Store::SetString("Typed", i_Text); });
        GetComponent<Button>()->OnClick.Subscribe(this, [this] {
            Store::SetInt("Clicks." + Name(), Store::GetInt("Clicks." + Name()) + 1);
            if (!m_Target)
                return Log::Error("Nothing to switch");
            // The switch comes half a second after the click, so a script has to let time pass
            // before it looks for the popup.
            CallLater(0.5f, [this] { m_Target->SetActive(!m_Target->IsActiveSelf()); });
        });
    }

private:
    Handle<SceneObject> m_Target;
};

REGISTER_TYPE(ClickSwitch);

/// Notes the density and the notch of each frame's screen.
class ScreenWitness : public Component
{
public:
    void OnFrame() override { s_Seen->emplace_back(Screen::GivenDpi(), Screen::SafeInsets()); }

    static inline WorldLocal<std::vector<std::pair<std::optional<float>, Vector4>>> s_Seen;
};

REGISTER_TYPE(ScreenWitness);

class PlayScript : public WorldTest
{
protected:
    PlayScript()
    {
        // The popup starts inactive, and its image covers the menu once it is up. Close has ".."
        // as its target, which is the popup itself.
        WriteContent("scenes/Main.json", R"({"Name": "UI", "RectTransform": {}, "Canvas": {}, "Children": [
            {"Name": "Screen_Menu", "ColumnLayout": {}, "Children": [
                {"Name": "Open Button", "Button": {}, "ClickSwitch": {"Target": "Screen_Popup"}},
                {"Name": "Name", "Text": {}, "TextField": {}, "ClickSwitch": {}}]},
            {"Name": "Screen_Popup", "Active": false, "Image": {}, "Children": [
                {"Name": "Close", "RectTransform": {"Size": 100}, "Button": {}, "ClickSwitch": {"Target": ".."}}]}]})");
        WriteContent("scenes/Faulty.json",
                     R"({"Name": "Fault", "RectTransform": {}, "Canvas": {}, "Button": {}, "ClickSwitch": {}})");
        EndWorld();
    }

    /// The last error, or else what the script printed.
    std::string Play(const std::string& i_Script, std::string_view i_Scene = Host::MainScene)
    {
        std::istringstream script(i_Script);
        std::ostringstream output;
        Playtest playtest({.World = m_Options, .Size = Vector2Int(200, 400)}, 60, output);
        const bool hasPassed = playtest.Start(i_Scene) && playtest.RunScript(script, "script");
        const std::vector<std::string> errors = TakeErrors();
        // Passing and logging no error have to agree: a false without an error fails the test, as
        // does an error in a run that passed.
        EXPECT_EQ(hasPassed, errors.empty());
        return errors.empty() ? output.str() : errors.back();
    }
};
}

TEST_F(PlayScript, PlaysThroughTouchesAndTypedText)
{
    // With the popup up, Close alone can be tapped, so tappable has no entry 1, counted from 0,
    // and a touch in the middle hits Close. The path with a space needs quotes, while "Big Al"
    // simply runs to the end of its line. Nothing is dumped, so the output is empty.
    EXPECT_EQ(Play(R"(# A comment.
        wait 1
        expect frame 60
        tap Screen_Menu/Open Button
        until screen Screen_Popup
        expect screens ["Screen_Menu", "Screen_Popup"]
        expect tappable.1 null
        touch 3 down 0.5 0.5
        touch 3 up 0.5 0.5
        until closed Screen_Popup
        until tappable Name
        tap Name
        type Big Al
        expect store.Typed Big Al
        expect "store.Clicks.Open Button" 1)"),
              "");
    // At 60 frames a second, 0.1 s ends on frame 6.
    EXPECT_THAT(Play("wait 0.1\ndump"),
                testing::MatchesRegex(R"(\{"frame":6,.*"tappable":\[".*/Open Button",".*/Name"\].*
)"));
}

TEST_F(PlayScript, AFailureNamesItsLineAndReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\ndance\nwait 1", "line 2: there is no step \"dance\""},
        {"wait soon", "line 1: write it as: wait SECONDS"},
        {"touch 1 poke 0 0", "write it as: touch"},
        {"tap Button", "no active UI object"},
        {"tap Open Button\nwait 1\ntap Name", "Screen_Menu/Name\" is covered by"},
        {"until screen Screen_Popup", "waited 60 s"},
        {"expect time_scale 2", "time_scale is 1, not 2"},
        {"record stop", "nothing is being recorded"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(Play(script), HasSubstr(reason));
    EXPECT_THAT(Play("wait 1\nmonkey 5\nwait 1", "scenes/Faulty.json"), HasSubstr("line 2: an error was logged"));
}

TEST_F(PlayScript, TheMonkeyRepeatsItselfForASeed)
{
    const std::string first = Play("monkey 60\ndump");
    // Close can be clicked only after Open Button, so its count proves that the monkey got through
    // both.
    EXPECT_THAT(first, HasSubstr("Clicks.Close"));
    EXPECT_EQ(Play("monkey 60\ndump"), first);
    ++m_Options.Seed;
    EXPECT_NE(Play("monkey 60\ndump"), first);
}

TEST_F(PlayScript, TheMonkeyTriesDensitiesAndNotchesThatTheOptionsTakeAndPutsTheScreenBack)
{
    WriteContent("scenes/Witnessed.json", R"({"Name": "Witness", "ScreenWitness": {}})");
    // The wait adds frames after the monkey has ended, which the last check needs.
    std::istringstream script("monkey 120\nwait 0.1");
    std::ostringstream output;
    Playtest playtest({.World = m_Options, .Size = Vector2Int(200, 400)}, 60, output);
    ASSERT_TRUE(playtest.Start("scenes/Witnessed.json") && playtest.RunScript(script, "script"));
    const std::vector<std::pair<std::optional<float>, Vector4>> seen = *ScreenWitness::s_Seen;

    std::set<float> densities, notches;
    for (const auto& [dpi, insets] : seen)
    {
        // A frame without a given density counts as -1. The last frame is one of these, so three
        // values mean at least two densities tried.
        densities.insert(dpi.value_or(-1.0f));
        notches.insert(insets.w);
        EXPECT_EQ(Vector3(insets), Vector3(0.0f));
    }
    EXPECT_GE(densities.size(), 3u);
    EXPECT_GE(notches.size(), 3u);
    EXPECT_GE(*densities.begin(), -1.0f);
    EXPECT_LE(*densities.rbegin(), float(HostOptions::MostDpi));
    EXPECT_GE(*notches.begin(), 0.0f);
    EXPECT_LE(*notches.rbegin(), float(HostOptions::MostNotch));
    EXPECT_EQ(seen.back(), std::pair(std::optional<float>(), Vector4(0.0f))) << "as it was before";
}

TEST_F(PlayScript, WritesPicturesAndVideos)
{
    const std::string folder = TempFolder() + "/new";
    // The script never stops the recording, so the video has to be on disk once the playtest has
    // ended.
    EXPECT_EQ(Play(fmt::format("record {0}/a.ogv\nwait 0.2\nshot {0}/a.png", folder)), "");
    EXPECT_THAT(Files::Read(folder + "/a.ogv").value_or(""), testing::StartsWith("OggS"));
    EXPECT_THAT(Files::Read(folder + "/a.png").value_or(""), testing::StartsWith("\x89PNG"));
}

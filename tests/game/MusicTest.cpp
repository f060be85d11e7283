/*
 * Plays scripted games and measures the sound they put out, to check which theme runs, how loud it
 * is, and that mutes, loops and cross-fades hold. Whether a clip is playing is asked of
 * SoundManager, while loudness is taken from the mixed frames that Listen returns. The two are
 * checked apart because a muted theme goes on playing without being heard.
 */
#include "audio/SoundManager.h"
#include "support/SavedGameTest.h"
#include "support/TestSounds.h"

using MusicTest = SavedGameTest;

namespace
{
AudioClip* Clip(const std::string& i_Name)
{
    return Resources::Load<AudioClip>("sounds/" + i_Name + ".ogg");
}

// Root mean square over both channels, hence the division by twice the frame count: frames of
// (0.5, 0.5) add 0.5 each, halved to 0.25, whose root is 0.5. The list must not be empty, or 0 is
// divided by 0.
float Loudness(const std::vector<Vector2>& i_Frames)
{
    double sum = 0.0;
    for (const Vector2& frame : i_Frames)
        sum += frame.x * frame.x + frame.y * frame.y;
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(i_Frames.size()))));
}
}

TEST_F(MusicTest, TheMenuAndTheFightEachHaveTheirOwnMusicAndTheSwitchSilencesIt)
{
    struct Case
    {
        const char* Script;
        const char* Theme;
        bool HearsAmbience;
        float Quietest; ///< Of the whole mix's RMS, from 0 to 1.
        float Loudest;
    };
    // The cases share one running game and must stay in this order, since Music Toggle flips
    // whatever the case before left. Music goes off in the second, on again in the third, and off
    // in the fourth, which leaves the settings open for the fifth to switch it back on.
    const Case cases[] = {
        {"wait 1", "music/Menu", false, 0.01f, 1},
        {"tap Settings Button\nwait 0.5\ntap Music Toggle\ntap Close Button\nuntil closed Screen_Settings\nwait 1",
         "music/Menu", false, 0, 0.001f},
        {"tap Settings Button\nwait 0.5\ntap Music Toggle\ntap Close Button\nuntil closed Screen_Settings\n"
         "tap Play Button\nuntil tappable Attack Button\nwait 3",
         "music/Fight", true, 0.03f, 1},
        {"tap Settings Button\nwait 0.5\ntap Music Toggle\nwait 1", "music/Fight", true, 0.005f, 0.03f},
        {"tap Music Toggle\ntap Close Button\nuntil closed Screen_Settings\ncampaign 2\nwait 1", "music/Menu", false,
         0.01f, 1},
    };
    StartGame({{"HighScoreLevel", 1}, {"IsVideoTutorialActiveTutorial", 0}});
    const auto& sounds = *SoundManager::Instance();
    for (const Case& each : cases)
    {
        ASSERT_TRUE(Play(each.Script)) << each.Script;
        const std::string other = std::string(each.Theme) == "music/Menu" ? "music/Fight" : "music/Menu";
        // Expected even in the muted cases: the switch takes the sound away but does not stop the
        // clip.
        EXPECT_TRUE(sounds.Music.IsPlaying(Clip(each.Theme))) << each.Script;
        EXPECT_FALSE(sounds.Music.IsPlaying(Clip(other))) << each.Script;
        EXPECT_EQ(sounds.Ambient.IsPlaying(Clip("ambience/Dojo")), each.HearsAmbience) << each.Script;

        // What the script's taps and stings started plays out first. The menus are otherwise quiet, so what is
        // heard there is the music; in a fight, the stage's ambience stays when the music is switched off.
        Listen(1);
        const float heard = Loudness(Listen(2));
        EXPECT_GE(heard, each.Quietest) << each.Script;
        EXPECT_LE(heard, each.Loudest) << each.Script;
    }
}

TEST_F(MusicTest, EveryLoopRunsFromItsEndIntoItsStartWithoutAClick)
{
    for (const char* name : {"music/Menu", "music/Fight", "ambience/Dojo", "ambience/Market", "ambience/Rooftop",
                             "ambience/Docks", "ambience/Temple"})
    {
        const SoundData& sound = *Clip(name)->Sound();
        ASSERT_GT(sound.Seconds(), 10.0) << name;
        std::vector<float> steps;
        for (size_t i = 1; i < sound.Samples.size(); ++i)
            steps.push_back(std::abs(sound.Sample(i) - sound.Sample(i - 1)));
        // Puts the 99th percentile of the steps between neighbouring samples in its sorted place
        // without sorting the rest; with 999 steps that is index 989. The jump from the last
        // sample to the first must be smaller than this.
        std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100));
        const float usual = steps[steps.size() * 99 / 100];
        const float first = sound.Sample(0), last = sound.Sample(sound.Samples.size() - 1);
        EXPECT_LT(std::abs(first - last), usual) << name;
        // A loop that fades to nothing at both ends would pass the check above with a jump of 0,
        // yet leave a gap that can be heard.
        EXPECT_GT(std::abs(first) + std::abs(last), 0.0f) << name << " fades out";
    }
}

TEST_F(MusicTest, TheThemesCrossFadeWithNoSilenceBetweenThem)
{
    StartGame({{"HighScoreLevel", 1}});
    ASSERT_TRUE(Play("wait 1"));
    Listen(1);
    const float menu = Loudness(Listen(2));
    ASSERT_TRUE(Play("tap Play Button"));

    // A fifth of a second of sound for each tenth of a second of play, through the transition and into the fight.
    float quietest = 1.0f;
    for (int step = 0; step < 30; ++step)
    {
        ASSERT_TRUE(m_Game->Wait(0.1f));
        quietest = std::min(quietest, Loudness(Listen(0.2f)));
    }
    EXPECT_TRUE(SoundManager::Instance()->Music.IsPlaying(Clip("music/Fight")));
    // A third of the amplitude is 20 * log10(3), about 9.5 dB, below the menu's level.
    EXPECT_GT(quietest, menu / 3) << "no more than 10 dB down, against " << menu;
}

TEST_F(MusicTest, AStoredMuteKeepsTheMenuSilentFromTheStart)
{
    StartGame({{"IsMusicMuted", 1}});
    EXPECT_TRUE(SoundManager::Instance()->Music.IsPlaying(Clip("music/Menu")));
    Listen(0.5f);
    EXPECT_LT(Loudness(Listen(2)), 0.001f);
}

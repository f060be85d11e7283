/*
 * Plays clips of a steady level through the sound channels, mixes a few samples and works the gain
 * back from them, so volumes, fades and mutes are judged by what is heard. Emitters, loops, pitch
 * and haptics are checked through the routines, components and counters they leave behind. Time
 * moves only by Step and RunFor, 15 steps making a quarter of a second, and Restart begins afresh
 * with what the Store has kept.
 */
#include "audio/HapticManager.h"
#include "audio/SoundManager.h"
#include "audio/channels/AudioEmitter.h"
#include "audio/data/AudioDataAmbient.h"
#include "audio/data/AudioDataMusic.h"
#include "audio/data/AudioDataSoundEffects.h"
#include "audio/data/AudioDataSoundUI.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/platform/Store.h"
#include "engine/scene/Transform.h"
#include "framework/services/ApplicationManager.h"

#include "support/TestSounds.h"
#include "support/WorldTest.h"

using namespace Ravix::Audio;

class Sound : public WorldTest
{
protected:
    // With a constant level one sample is enough to tell the gain: 0.125 in the mix means a gain
    // of 0.5 when the group's own gain is 1.
    static constexpr float ClipLevel = 0.25f;

    static SoundManager& Manager() { return *SoundManager::Instance(); }
    static AudioClip* Clip(float i_Seconds = 5.0f) { return MakeSteadyClip(ClipLevel, i_Seconds); }

    /// The gain of the next sample that is mixed; `SettledGain` is that of one after the mixer's ramp.
    static float FirstGain() { return Listen(0.01f).front().x / ClipLevel / GroupGain(); }
    static float SettledGain() { return Listen(0.01f).back().x / ClipLevel / GroupGain(); }
    static float GroupGain() { return Manager().SoundEffectMixer()->Gain(); }

    static size_t EmitterCount() { return Manager().GetComponentsInChildren<AudioEmitter>().size(); }
};

TEST_F(Sound, TheMixIsFadeTimesMasterTimesChannelSquaredFromTheFirstSample)
{
    Manager().Volumes.SetMaster(0.5f);
    Manager().Volumes.SetSoundEffects(0.6f);
    // Levels glide to a new value, so they need this time to arrive before the first sample is
    // judged: (0.8 * 0.5 * 0.6)^2 = 0.0576.
    RunFor(0.25f);
    Manager().SoundEffect.Play(Clip(), AudioDataSoundEffects::Create(0.8f, 1, 1, 0, eAudioSpatialBlending::None));
    EXPECT_NEAR(FirstGain(), std::pow(0.8f * 0.5f * 0.6f, 2), 1e-5f);

    // 7 is held to 1. The master climbs by 0.4 in 6 steps, from 0.5 to 0.9, and the next 6 take it
    // to 1 and no further.
    Manager().Volumes.SetMaster(7.0f);
    Step(6);
    EXPECT_NEAR(SettledGain(), std::pow(0.8f * 0.9f * 0.6f, 2), 1e-5f);
    Step(6);
    EXPECT_NEAR(SettledGain(), std::pow(0.8f * 0.6f, 2), 1e-5f);
}

TEST_F(Sound, FadesFollowGameTimeWhileLevelsAndStopsDoNot)
{
    Manager().SoundEffect.Play(Clip(), AudioDataSoundEffects::Create(1, 1, 1, 0.5f, eAudioSpatialBlending::None));
    EXPECT_EQ(FirstGain(), 0.0f);
    Step(15);
    EXPECT_NEAR(SettledGain(), 0.25f, 1e-5f);

    // With game time stopped the fade stays at half while the master still falls to 0.5, which
    // gives (0.5 * 0.5)^2 = 0.0625. The stop runs on real time: 15 steps are 0.25 s of its 0.3 s,
    // and 19 are enough.
    Time::SetScale(0);
    Manager().Volumes.SetMaster(0.5f);
    const Routine stop = Manager().StopAll(0.3f);
    Step(15);
    EXPECT_NEAR(SettledGain(), 0.0625f, 1e-5f);
    EXPECT_FALSE(stop.IsDone());
    Step(4);
    EXPECT_TRUE(stop.IsDone());
    EXPECT_EQ(SettledGain(), 0.0f);
}

TEST_F(Sound, TheSwitchesSilenceTheirChannelsAndHoldFromTheFirstSampleAfterARestart)
{
    m_Options.DataFolder = TempFolder();
    Restart();
    const auto playEffects = [] {
        Manager().SoundEffect.Play(Clip(), AudioDataSoundEffects());
        Manager().UI.Play(Clip(), AudioDataSoundUI());
    };
    playEffects();
    EXPECT_GT(FirstGain(), 1.0f);
    Manager().ToggleSFXMuted();
    Step(16);
    EXPECT_EQ(SettledGain(), 0.0f);
    Manager().Music.Play(Clip(), AudioDataMusic());
    EXPECT_GT(FirstGain(), 0.0f);
    Manager().SetMusicMute(true);

    Restart();
    playEffects();
    Manager().Music.Play(Clip(), AudioDataMusic());
    EXPECT_EQ(FirstGain(), 0.0f);
    EXPECT_EQ(Store::GetInt("IsSFXMuted") + Store::GetInt("IsMusicMuted"), 2);
}

TEST_F(Sound, AClipStartsOnceAFrameOnEachChannelAndEmittersComeInThreesAndAreUsedAgain)
{
    const AudioDataSoundEffects data;
    AudioClip* clip = Clip(0.1f);
    const Routine first = Manager().SoundEffect.Play(clip, data);
    // The same clip on the same channel in the same frame is turned away with a routine that is
    // already done, as is a null clip. The UI channel counts for itself, so it plays the clip and
    // brings three emitters of its own.
    EXPECT_TRUE(Manager().SoundEffect.Play(clip, data).IsDone());
    EXPECT_TRUE(Manager().SoundEffect.Play(nullptr, data).IsDone());
    EXPECT_FALSE(Manager().UI.Play(clip, data).IsDone());
    EXPECT_EQ(EmitterCount(), 6u);

    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        EXPECT_EQ(first.IsDone(), frame >= 5) << frame;
        // The clip lasts 6 steps, so these early starts overlap more than the channel's first
        // three emitters can carry and three are added. A start every second frame then gets by
        // with those.
        if (frame < 3 || frame % 2 == 0)
            Manager().SoundEffect.Play(clip, data);
    }
    EXPECT_EQ(EmitterCount(), 9u);
}

TEST_F(Sound, ReservedEmittersComeInThreesAndLetACrowdBePlayedAtOnceWithoutMakingMore)
{
    Manager().SoundEffect.Reserve(7);
    EXPECT_EQ(EmitterCount(), 9u);
    Manager().SoundEffect.Reserve(4);
    EXPECT_EQ(EmitterCount(), 9u);

    const AudioDataSoundEffects data;
    // Clip() makes a new clip on each pass, so the rule of one start a frame for the same clip
    // holds none of the nine back.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(Manager().SoundEffect.Play(Clip(), data).IsDone()) << i;
    EXPECT_EQ(EmitterCount(), 9u);
}

TEST_F(Sound, ALoopFollowsItsTargetUntilItIsStoppedByClipOrTarget)
{
    AudioClip* wind = Clip(0.1f);
    AudioClip* fire = Clip(0.1f);
    SceneObject* torch = SceneObject::Create("Torch");
    AudioChannelAmbient& ambient = Manager().Ambient;
    ambient.Play(fire, AudioDataAmbient::Create(1, 0, eAudioSpatialBlending::Spatial), torch);
    ambient.Play(wind, AudioDataAmbient());
    torch->GetTransform()->SetPosition(Right);
    // A null target must not be taken for the loops that have no target, or wind would end here.
    // The cast picks the overload for scene objects.
    ambient.Stop(static_cast<SceneObject*>(nullptr), 0);
    RunFor(1);
    EXPECT_EQ(Manager().GetComponentInChildren<AudioEmitter>()->GetTransform()->Position(), Right);

    ambient.Stop(torch, 0);
    Step();
    EXPECT_FALSE(ambient.IsPlaying(torch) || ambient.IsPlaying(fire));
    EXPECT_TRUE(ambient.IsPlaying(wind));
    ambient.Stop(wind, 0);
    Step();
    EXPECT_FALSE(ambient.IsPlaying(wind));
}

TEST_F(Sound, EachPlayingDrawsOnePitchFromItsRange)
{
    const auto data = AudioDataSoundUI::Create(1, 0.9f, 1.1f);
    Manager().UI.Play(Clip(), data);
    Manager().UI.Play(Clip(), data);
    const std::vector<AudioSource*> sources = Manager().GetComponentsInChildren<AudioSource>();
    // Read before the steps and compared exactly after them, because a pitch drawn anew in each
    // frame would lie within the range as well.
    const float pitch = sources[0]->Pitch();
    Step(3);
    EXPECT_NEAR(pitch, 1.0f, 0.1f);
    EXPECT_EQ(sources[0]->Pitch(), pitch);
    EXPECT_NE(sources[1]->Pitch(), pitch);
}

TEST_F(Sound, WaitsEndWhenTheGameQuitsAndWithoutATemplateNothingPlays)
{
    const Routine music = Manager().Music.Play(Clip(), AudioDataMusic());
    RavixSDK::ApplicationManager::Instance();
    m_World->Quit();
    Step();
    EXPECT_TRUE(music.IsDone());

    WriteContent("resources/GameConfig.json", R"({"$type": "GameConfig"})");
    Restart();
    EXPECT_TRUE(Manager().Music.Play(Clip(), AudioDataMusic()).IsDone());
    EXPECT_EQ(EmitterCount(), 0u);
}

TEST_F(Sound, HapticsPlayOnlyWhileTheStoredSwitchIsOne)
{
    HapticManager& haptics = *HapticManager::Instance();
    haptics.Haptic(HapticPreset::HeavyImpact);
    haptics.SetIsHapicEnabled(false);
    haptics.Haptic(HapticPreset::Success);
    // Only 1 means on, so a stored 2 has to silence the haptics just as the setter's false does.
    Store::SetInt("IsHapicEnabled", 2);
    haptics.Haptic(HapticPreset::Success);
    EXPECT_EQ(Haptics::PlayCount(), 1);
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::HeavyImpact);
}

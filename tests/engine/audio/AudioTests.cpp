/*
 * Plays clips of a constant level, so that the expected output can be worked out by hand, and
 * checks the mixed frames. Two clocks matter: Listen takes the given seconds of sound from the
 * mixer, while Step advances the game, whose frames decide when IsPlaying turns false. A test may
 * use one without the other, or compare the two. The last test lets a device take the sound
 * instead, which leaves Listen nothing to hear.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Allocations.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include "support/TestSounds.h"
#include "support/WorldTest.h"

class Mixing : public WorldTest
{
protected:
    // The doubled braces come out of the formatting as single ones, so i_Fields must itself be a
    // JSON object. The clip is set after the spawn, hence the explicit call to play it.
    AudioSource* Play(AudioClip* i_Clip, const char* i_Fields = "{}")
    {
        auto* source = Spawn(fmt::format(R"({{"AudioSource": {}}})", i_Fields))->GetComponent<AudioSource>();
        source->SetClip(i_Clip);
        source->Play();
        return source;
    }

    // Counts the frames whose left channel isn't exactly zero, which gives a length only for clips
    // without zero samples of their own, such as the steady ones.
    static float AudibleSeconds(const std::vector<Vector2>& i_Frames)
    {
        const auto count = std::ranges::count_if(i_Frames, [](const Vector2& i_Frame) { return i_Frame.x != 0.0f; });
        return static_cast<float>(count) / Voice::SampleRate;
    }
};

TEST_F(Mixing, SourcesAddUpThroughTheirGroupsAndPeaksStayInRange)
{
    Play(MakeSteadyClip(0.4f, 1), R"({"m_Volume": 0.5})");
    Play(MakeSteadyClip(0.8f, 1), R"({"m_OutputGroup": {"$type": "AudioMixerGroup", "m_Volume": 0.5,
                                      "m_Parent": {"$type": "AudioMixerGroup", "m_Volume": 0.25}}})");
    // 0.4 * 0.5 = 0.2 from the first, and 0.8 * 0.5 * 0.25 = 0.1 through the group and its parent.
    // A sum this low passes unchanged.
    EXPECT_TRUE(Approximately(Listen(0.01f).front(), Vector2(0.3f)));

    // The plain sum is now 1.2, which is pressed down to about 0.935; with two more it would be
    // 3.0 and still has to stay at or below 0.94.
    Play(MakeSteadyClip(0.9f, 1));
    EXPECT_NEAR(Listen(0.01f).front().x, 0.935f, 0.01f);
    Play(MakeSteadyClip(0.9f, 1));
    Play(MakeSteadyClip(0.9f, 1));
    EXPECT_LE(Listen(0.01f).front().x, 0.94f) << "under full scale, however many play";
}

TEST_F(Mixing, PitchSetsTheLengthOfWhatIsHeardAndOfWhatTheGameSees)
{
    Time::SetScale(0);
    const AudioSource* source = Play(MakeSteadyClip(0.5f, 1), R"({"m_Pitch": 2})");
    EXPECT_NEAR(AudibleSeconds(Listen(1)), 0.5f, 1e-3f);
    // At double pitch the one-second clip lasts half a second, or 30 frames. Having listened to a
    // whole second doesn't end it for the game, which still sees it playing after 29 frames, even
    // with time scaled to 0.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Mixing, ALoopHasNoSeamAndEndsAtItsScheduledSample)
{
    AudioSource* source = Play(MakeSteadyClip(0.5f, 0.1f), R"({"m_Loop": true})");
    // Half a second is five times round the 0.1 s clip, and the half second heard next would show
    // a gap at a seam as a frame other than 0.5.
    Step(30);
    for (const Vector2& frame : Listen(0.5f))
        ASSERT_FLOAT_EQ(frame.x, 0.5f);

    source->SetScheduledEndTime(AudioMixer::Clock() + 0.31);
    EXPECT_FLOAT_EQ(AudibleSeconds(Listen(1)), 0.31f);
    // 18 frames are 0.3 s, short of the end at 0.31 s; the 19th passes it.
    Step(18);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Mixing, ADestroyedSourceDiesAwayWithoutAClick)
{
    AudioClip* clip = MakeSteadyClip(0.5f, 1);
    AudioSource* source = Play(clip);
    float last = Listen(0.1f).back().x;
    DestroyNow(source->GetSceneObject());
    // The clip goes as well, so the fade has to manage without either object.
    DestroyNow(clip);
    for (const Vector2& frame : Listen(0.01f))
        ASSERT_NEAR(std::exchange(last, frame.x), frame.x, 0.01f);
    EXPECT_EQ(last, 0.0f);
}

TEST_F(Mixing, APositionedSoundIsPannedAndQuieterFromAfar)
{
    Make<Camera>();
    Play(MakeSteadyClip(0.8f, 1), R"({"m_SpatialBlend": 1, "m_MinDistance": 2})")
        ->GetTransform()
        ->SetPosition(Left * 8.0f);
    // Eight units away with a minimum distance of 2, the level falls to 0.8 * 2 / 8 = 0.2 on the
    // left. The right channel keeps a fifth of that.
    EXPECT_TRUE(Approximately(Listen(0.01f).front(), Vector2(0.2f, 0.04f)));
}

TEST_F(Mixing, VorbisFilesPlayAndDamagedOnesLogOneErrorEach)
{
    Play(Resources::Load<AudioClip>("sounds/Win.ogg"));
    EXPECT_GT(std::ranges::max(Listen(1), {}, [](const Vector2& i_Frame) { return i_Frame.x; }).x, 0.05f);

    const std::string whole = *Files::Read(Resources::FullPath("sounds/Win.ogg"));
    int number = 0;
    // Nothing at all, a cut near the start, a cut halfway, and a file of full length with four
    // bytes overwritten in the middle. Each gets a path of its own, because the log is searched by
    // path.
    for (const std::string& bytes : {std::string(), whole.substr(0, 100), whole.substr(0, whole.size() / 2),
                                     std::string(whole).replace(whole.size() / 2, 4, "junk")})
    {
        const std::string path = fmt::format("Damaged{}.ogg", ++number);
        WriteContent(path, bytes);
        EXPECT_FALSE(Play(Resources::Load<AudioClip>(path))->IsPlaying()) << path;
        EXPECT_EQ(CountLogged(path), 1);
    }
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(Mixing, FeedingADeviceAllocatesNothingAndHavingNoneIsOnlyAWarning)
{
    setenv("SDL_AUDIODRIVER", "absent", 1);
    AudioMixer::Get().OpenDevice();
    EXPECT_EQ(CountLogged("No sound device"), 1);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer::Get().OpenDevice();
    // The variable belongs to the whole process and would otherwise decide the driver for tests
    // run later.
    unsetenv("SDL_AUDIODRIVER");
    Play(MakeSteadyClip(0.5f, 0.03f));
    Step();
    EXPECT_EQ(AudibleSeconds(Listen(0.1f)), 0.0f) << "the device has had all of it";

    Play(MakeSteadyClip(0.5f, 0.03f), R"({"m_Loop": true})");
    // These steps let the new source do its allocating before the count is taken.
    Step(2);
    const uint64_t before = AllocationCount();
    Step(30);
    EXPECT_EQ(AllocationCount(), before);
}

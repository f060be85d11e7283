/*
 * Records a tiny clip with the encoder, plays it into a render texture and reads pixels back to
 * tell which picture is showing. The recording's bytes are also damaged or taken apart as Ogg
 * pages to check error reports and page layout. Colours identify the frames, so the tests depend
 * on the order in which Record() adds them.
 */
#include "engine/core/Files.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoEncoder.h"
#include "engine/video/VideoPlayer.h"

#include "support/WorldTest.h"

#include <theora/codec.h>

#include <algorithm>

class Video : public WorldTest
{
protected:
    // Neither is even or a multiple of Theora's 16 pixel blocks, so the padding has to be cropped
    // off again.
    static constexpr int Width = 51, Height = 37;
    static inline const Pixel Corner{255, 200, 0, 255};
    // The middle two are alike on purpose: a picture that repeats the one before it must still
    // last its full time.
    static inline const Pixel Grounds[] = {
        {220, 30, 30, 255}, {30, 220, 30, 255}, {30, 220, 30, 255}, {30, 30, 220, 255}};

    /// Ten frames a second, each of one ground colour with a patch at its bottom left.
    std::string Record()
    {
        const std::string file = TempFolder() + "/Recorded.ogv";
        const auto encoder = VideoEncoder::Open(file, Width, Height, 10);
        for (const Pixel& ground : Grounds)
        {
            Bitmap picture(Width, Height, ground);
            // The patch sits in one corner only, which gives away a picture that is upside down or
            // mirrored.
            picture.Paste(Bitmap(16, 16, Corner), 0, 0);
            EXPECT_TRUE(encoder->AddFrame(picture));
        }
        EXPECT_TRUE(encoder->Finish());
        return *Files::Read(file);
    }

    VideoPlayer* Play(const std::string& i_Path, const std::string& i_Bytes)
    {
        // The file has to be in place before the clip is loaded from its path.
        WriteContent(i_Path, i_Bytes);
        VideoPlayer* player = Make<VideoPlayer>();
        player->SetTargetTexture(m_Screen);
        player->SetClip(Resources::Load<VideoClip>(i_Path));
        return player;
    }

    // By default looks at the corner opposite the patch. The tolerance allows for lossy
    // compression and is far smaller than the distance between the ground colours.
    bool Shows(const Pixel& i_Color, int i_X = Width - 1, int i_Y = Height - 1) const
    {
        return Distance(Vector4(m_Screen->Pixels().At(i_X, i_Y)), Vector4(i_Color)) < 12.0f;
    }

    // Deliberately of another size than the video, so a test can see the player resize it.
    Handle<RenderTexture> m_Screen = RenderTexture::Create(8, 8);
};

TEST_F(Video, ARecordingPlaysBackUprightInTimeAndLoops)
{
    // Game time stands still, and the video must play on regardless.
    Time::SetScale(0);
    const VideoPlayer* player = Play("Test.ogv", Record());
    EXPECT_FLOAT_EQ(player->Clip()->Length(), 0.4f);
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        ASSERT_EQ(m_Screen->Size(), Vector2(Width, Height));
        // At ten pictures a second each lasts six steps. Step 24 is back at the first picture, so
        // the 60 steps cover two and a half rounds.
        ASSERT_TRUE(Shows(Grounds[frame / 6 % 4])) << frame;
        ASSERT_TRUE(Shows(Corner, 2, 2)) << frame;
    }
}

TEST_F(Video, WithoutALoopItRestsOnItsLastPictureAndStartsOverWhenEnabledAgain)
{
    VideoPlayer* player = Play("Test.ogv", Record());
    player->SetLoop(false);
    // Three steps of 0.2 seconds run past the end at 0.4.
    RunFor(0.6f, 0.2f);
    Step();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(Shows(Grounds[3]));

    player->SetEnabled(false);
    // Throws away what was drawn, so the first picture can appear only if the player draws it
    // anew.
    m_Screen->Release();
    player->SetEnabled(true);
    Step();
    EXPECT_TRUE(Shows(Grounds[0]));
}

TEST_F(Video, DamagedFilesAndUnwritablePlacesLogOneErrorEach)
{
    const std::string whole = Record();
    int number = 0;
    // In turn: no bytes at all, an Ogg file from the sounds, a recording short of its last five
    // bytes, and one with four bytes overwritten in the middle.
    for (const std::string& bytes : {std::string(), *Files::Read(Resources::FullPath("sounds/Win.ogg")),
                                     whole.substr(0, whole.size() - 5), std::string(whole).replace(500, 4, "junk")})
    {
        // A path of its own for each file keeps the loads apart and lets the errors be counted by
        // name.
        const std::string path = fmt::format("Damaged{}.ogv", ++number);
        EXPECT_FALSE(Play(path, bytes)->IsPlaying());
        Step();
        EXPECT_EQ(CountLogged(path), 1);
    }
    EXPECT_FALSE(VideoEncoder::Open(TempFolder() + "/absent/Test.ogv", Width, Height, 10));
    // One for each of the four files and one for the encoder, whose folder doesn't exist.
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(Video, EveryKeyFrameHasAnOggPageOfItsOwn)
{
    const std::string bytes = Record();
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // libogg hands out the buffer to fill and takes note of the bytes only with the call that
    // follows.
    std::copy(bytes.begin(), bytes.end(), ogg_sync_buffer(&sync, static_cast<long>(bytes.size())));
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_stream_state stream;
    // The serial number has to match the recording's, as libogg refuses pages of any other stream.
    ogg_stream_init(&stream, 1);
    int keyFrames = 0;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;)
    {
        ogg_stream_pagein(&stream, &page);
        int packets = 0;
        bool holdsKey = false;
        // The call gives 1 for a key frame, 0 for other frames and -1 for a header, hence the
        // comparison with 1.
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1; ++packets)
            holdsKey |= th_packet_iskeyframe(&packet) == 1;
        keyFrames += holdsKey;
        EXPECT_TRUE(!holdsKey || packets == 1) << "page " << ogg_page_pageno(&page) << " holds " << packets;
    }
    // Without this the test would pass on a file in which no key frame was found at all.
    EXPECT_GE(keyFrames, 1);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

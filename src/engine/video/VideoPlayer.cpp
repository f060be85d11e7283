/*
 * Plays a clip by turning the elapsed time into a frame number in each late frame and decoding up
 * to that frame. Play resets the clock and decoder through Stop; show then makes the decoder when
 * it is needed and uploads the picture to the target texture. The count of decoded frames ties the
 * two together, as it tells which picture the decoder holds.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

REGISTER_TYPE(VideoPlayer);

void VideoPlayer::Describe(Fields<VideoPlayer>& i_Fields)
{
    i_Fields.Add("m_Clip", &VideoPlayer::m_Clip)
        .Add("m_TargetTexture", &VideoPlayer::m_TargetTexture)
        .Add("m_Loop", &VideoPlayer::m_Loop)
        .Add("m_PlayWhenEnabled", &VideoPlayer::m_PlayWhenEnabled);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnCreated()
{
    auto* screen = GetComponentInChildren<RawImage>(true);
    if (!screen || screen->GetTexture())
        return;
    // The size is a placeholder until the first picture is shown. The second handle records that
    // this player made the texture, so that OnDestroying leaves an assigned one alone.
    if (!m_TargetTexture)
        m_TargetTexture = m_OwnTexture = RenderTexture::Create(1, 1);
    screen->SetTexture(m_TargetTexture);
}

void VideoPlayer::OnDestroying()
{
    Destroy(m_OwnTexture);
}

void VideoPlayer::OnEnabled()
{
    if (m_PlayWhenEnabled)
        Play();
}

void VideoPlayer::OnLateFrame()
{
    if (!m_IsPlaying || !m_Clip || !m_Clip->Data())
        return Stop();

    const VideoData& video = *m_Clip->Data();
    const auto frameCount = static_cast<double>(video.Frames.size());
    // The small addition absorbs rounding in the summed time: 2.9999999 would be cut to frame 2,
    // but now gives 3.
    const double frame = m_Seconds * video.FrameRate + 1e-3;
    // Advanced after the frame is chosen, so playback starts at frame 0.
    m_Seconds += Time::UnscaledDelta();
    show(static_cast<size_t>(m_Loop ? std::fmod(frame, frameCount) : std::min(frame, frameCount - 1.0)));
    // The last frame has been shown by now, so stopping leaves it in the texture.
    if (!m_Loop && frame >= frameCount)
        Stop();
}

void VideoPlayer::Play()
{
    Stop();
    m_IsPlaying = m_Clip && m_Clip->Data();
}

void VideoPlayer::Stop()
{
    m_Decoder.reset();
    m_Seconds = 0.0;
    m_DecodedFrames = 0;
    m_IsPlaying = false;
}

void VideoPlayer::SetClip(Handle<VideoClip> i_Clip)
{
    m_Clip = i_Clip;
    if (m_IsPlaying || (m_PlayWhenEnabled && IsActiveAndEnabled()))
        Play();
}

void VideoPlayer::show(size_t i_Frame)
{
    // The decoder holds frame m_DecodedFrames - 1. A 30 fps video on a 60 fps screen leaves here
    // about every other time.
    if (!m_TargetTexture || m_DecodedFrames == i_Frame + 1)
        return;

    const VideoData& video = *m_Clip->Data();
    if (!m_Decoder)
        m_Decoder = std::make_unique<VideoDecoder>(video.Headers);
    // A looped video has wrapped round. Frames build on earlier ones, so going back means feeding
    // from the first again.
    if (m_DecodedFrames > i_Frame)
        m_DecodedFrames = 0;
    // Frames that were skipped for time are still decoded, because later ones depend on them.
    for (; m_DecodedFrames <= i_Frame; ++m_DecodedFrames)
    {
        if (!m_Decoder->IsOpen() || !m_Decoder->Decode(video.Frames[m_DecodedFrames]))
        {
            Log::Error("{}: frame {} is damaged", m_Clip->Path(), m_DecodedFrames);
            return Stop();
        }
    }

    m_Decoder->ReadPicture(m_Picture);
    if (m_TargetTexture->Width() == video.Width && m_TargetTexture->Height() == video.Height)
        m_TargetTexture->Write(0, 0, m_Picture);
    else
        m_TargetTexture->SetPixels(m_Picture);
}

#pragma once

#include "engine/render/texture/Bitmap.h"
#include "engine/scene/Component.h"

class RenderTexture;
class VideoClip;
class VideoDecoder;

/// Plays a video into a render texture, which takes the video's size. It runs on unscaled time. A RawImage on or
/// below its object that has no texture is given this one, which is made for it if need be.
class VideoPlayer : public Component
{
public:
    static void Describe(Fields<VideoPlayer>& i_Fields);

    VideoPlayer();
    ~VideoPlayer() override;

    void OnCreated() override;
    void OnDestroying() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }

    /// From the beginning; the first picture is in the texture by the end of the frame.
    void Play();
    /// The texture keeps the last picture.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    Handle<VideoClip> Clip() const { return m_Clip; }
    /// A player that is playing, or that plays whenever it is enabled, begins the new clip.
    void SetClip(Handle<VideoClip> i_Clip);
    Handle<RenderTexture> TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Handle<RenderTexture> i_Texture) { m_TargetTexture = i_Texture; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool i_Loop) { m_Loop = i_Loop; }

private:
    void show(size_t i_Frame);

    Handle<VideoClip> m_Clip;
    Handle<RenderTexture> m_TargetTexture;
    bool m_Loop = true;
    bool m_PlayWhenEnabled = true;

    Handle<RenderTexture> m_OwnTexture;
    std::unique_ptr<VideoDecoder> m_Decoder; ///< Made for the first picture.
    Bitmap m_Picture;
    double m_Seconds = 0.0;
    size_t m_DecodedFrames = 0;
    bool m_IsPlaying = false;
};

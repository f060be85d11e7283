#pragma once

#include "engine/render/ModelPreview.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

class AnimationClip;
class AnimatorController;
class Material;
class Texture;

enum class BackgroundTextureTypes
{
    Transparent,
    Color,
    Texture
};
BOOST_DESCRIBE_ENUM(BackgroundTextureTypes, Transparent, Color, Texture)

struct BackgroundColorOrTextureInfo
{
    static void Describe(Fields<BackgroundColorOrTextureInfo>& i_Fields);

    BackgroundTextureTypes backType = BackgroundTextureTypes::Transparent;
    Color BackgroundColor = Color::Clear;
    Handle<Texture> BackgroundTexture; ///< Stretched over the picture.
    bool UseBackgroundAlpha = true;    ///< Off, a picture on a texture is opaque.
};

struct AnimationClipInfo
{
    static void Describe(Fields<AnimationClipInfo>& i_Fields);

    float PositionInClip = 0.0f; ///< Seconds.
    Handle<::AnimationClip> AnimationClip;
};

/// Turns a model, at rest or posed, into a picture on a background.
class PreviewGenerator
{
public:
    /// Keeps the alpha of what a camera with post-processing rendered last.
    class PostProcessMergeComponent : public Component
    {
    public:
        void OnRendered(const Bitmap& i_Frame);
        void OnDestroying() override;

        Handle<Texture> AlphaStorage;
    };

    static constexpr int PREVIEW_LAYER = 22;

    static void Describe(Fields<PreviewGenerator>& i_Fields);

    /// The first call replaces `PreviewCamera` by the default one.
    void Initialize();

    /// Each picture replaces the last, which is destroyed.
    void RenderPreviewTexture();
    /// None while there is no object to render.
    Handle<Texture> PreviewTexture();
    void ReleasePreviewTexture();

    /// False when no file was written.
    bool SavePNG(const std::string& i_Path);
    const std::string& LastPNGPathName() const { return m_LastPNGPathName; }

    /// A hidden copy of `PreviewCamera`, which the caller destroys.
    SceneObject* GetInternalCamera();
    /// Both textures are optional. The caller owns the result.
    Texture* MergeAlphaAndBackground(const Bitmap& i_Source, Handle<Texture> i_Background,
                                     Handle<Texture> i_Alpha) const;

    Handle<SceneObject> ObjectToRender;
    Handle<SceneObject> PreviewCamera;
    bool OrthographicCamera = true;
    Vector3 ViewDirection{-0.57735026f};
    Vector3 ViewRightDirection = Zero;
    Vector3 ViewUpDirection = Up;
    Vector2 PanOffset{0.0f};
    float ZoomLevel = 0.0f;
    int RenderWidth = 256;
    int RenderHeight = 256;
    ::BackgroundColorOrTextureInfo BackgroundColorOrTextureInfo;
    ::AnimationClipInfo AnimationClipInfo;

    bool IsRepaintNeeded = false;

private:
    void pose(SceneObject& io_Model) const;

    bool m_IsInitialized = false;
    ModelPreview m_Renderer;
    Handle<PostProcessMergeComponent> m_MergeComponent;
    Handle<Material> m_CombinerMaterial;
    Handle<SceneObject> m_DefaultCamera;
    Handle<AnimatorController> m_DummyController;
    Handle<Texture> m_PreviewTexture;
    std::string m_LastPNGPathName = "default.png";
};

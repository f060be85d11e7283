/*
 * Renders a hidden copy of a model through a hidden copy of a camera, then lays the frame over a
 * background to make the preview texture. `RenderPreviewTexture` drives it all: it loads the
 * shared resources, poses the copy, hands the view settings to `m_Renderer`, merges the result and
 * destroys both copies. `GetInternalCamera` has to run before the rendering, as it sets the
 * renderer's camera and decides whether a merge component will keep the frame's alpha. The
 * finished texture stays in `m_PreviewTexture` until the next picture or a release.
 */
#include "devtools/preview/PreviewGenerator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/controller/AnimatorController.h"
#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Compositing.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"

namespace
{
// `MergeAlphaAndBackground` writes these properties and `Combine` reads them back, so both have to
// use the same names.
constexpr std::string_view AlphaProperty = "_AlphaTex";
constexpr std::string_view BackgroundProperty = "_BackgroundTex";
constexpr std::string_view UseBackAlphaProperty = "_UseBackAlpha";

// A missing resource is logged and comes back as null, which the users of the handles have to
// allow for.
template <class T>
T* LoadResource(std::string_view i_Name, std::string_view i_Error)
{
    T* resource = Resources::Named<T>(i_Name);
    if (!resource)
        Log::Error("{}", i_Error);
    return resource;
}

SceneObject* HiddenCopy(const SceneObject* i_Original)
{
    SceneObject* copy = Instantiate(i_Original);
    if (copy)
        copy->SetFlags(eObjectFlags::HiddenAndUnsaved);
    return copy;
}

/// The texture's pixel at fractions of its size.
Pixel Sample(Handle<Texture> i_Texture, const Vector2& i_Place, const Pixel& i_Missing)
{
    if (!i_Texture || i_Texture->Pixels().IsEmpty())
        return i_Missing;
    // The fraction is cut off, so `i_Place` has to stay below 1. In a texture 4 wide, 0.875 gives
    // 3.5 and so pixel 3, the last one.
    const Vector2Int at(i_Place * i_Texture->Size());
    return i_Texture->Pixels().At(at.x, at.y);
}

/// What the combiner material does to a picture.
Bitmap Combine(Bitmap i_Picture, const PropertyBlock& i_Combiner)
{
    const Handle<Texture> alpha = i_Combiner.GetTexture(AlphaProperty);
    const Handle<Texture> background = i_Combiner.GetTexture(BackgroundProperty);
    const bool usesBackAlpha = i_Combiner.GetFloat(UseBackAlphaProperty) != 0.0f;
    for (int y = 0; y < i_Picture.Height(); ++y)
        for (int x = 0; x < i_Picture.Width(); ++x)
        {
            // Half a pixel is added to sample at the centre: in a picture 4 wide, x = 3 gives
            // 0.875 and can't reach 1. A texture of another size is thereby stretched over the
            // picture.
            const Vector2 place = (Vector2(x, y) + 0.5f) / Vector2(i_Picture.Width(), i_Picture.Height());
            Pixel& pixel = i_Picture.At(x, y);
            pixel.a = std::min(pixel.a, Sample(alpha, place, Pixel(255)).a);
            // With no background, clear pixels keep their colour, which shows where the picture is filtered.
            Pixel behind = Sample(background, place, usesBackAlpha ? Pixel(glm::u8vec3(pixel), 0) : Pixel(0));
            // An opaque backdrop makes the result opaque too. If the texture is missing as well,
            // the picture lies on black.
            if (!usesBackAlpha)
                behind.a = 255;
            pixel = Over(pixel, behind);
        }
    return i_Picture;
}
}

void BackgroundColorOrTextureInfo::Describe(Fields<BackgroundColorOrTextureInfo>& i_Fields)
{
    i_Fields.Add("backType", &BackgroundColorOrTextureInfo::backType)
        .Add("BackgroundColor", &BackgroundColorOrTextureInfo::BackgroundColor)
        .Add("BackgroundTexture", &BackgroundColorOrTextureInfo::BackgroundTexture)
        .Add("UseBackgroundAlpha", &BackgroundColorOrTextureInfo::UseBackgroundAlpha);
}

void AnimationClipInfo::Describe(Fields<AnimationClipInfo>& i_Fields)
{
    i_Fields.Add("PositionInClip", &AnimationClipInfo::PositionInClip)
        .Add("AnimationClip", &AnimationClipInfo::AnimationClip);
}

void PreviewGenerator::PostProcessMergeComponent::OnRendered(const Bitmap& i_Frame)
{
    // The component owns its texture, so the last one goes before the handle is overwritten. The
    // final one goes in `OnDestroying`, together with the camera copy.
    DestroyNow(AlphaStorage.Get());
    AlphaStorage = Texture::Create(i_Frame);
}

void PreviewGenerator::PostProcessMergeComponent::OnDestroying()
{
    DestroyNow(AlphaStorage.Get());
}

// `IsRepaintNeeded` and the private state are left out. Two of the listed values don't last: the
// first `Initialize` replaces `PreviewCamera` if the default one loads, and every call works out
// `ViewRightDirection` anew.
void PreviewGenerator::Describe(Fields<PreviewGenerator>& i_Fields)
{
    i_Fields.Add("ObjectToRender", &PreviewGenerator::ObjectToRender)
        .Add("PreviewCamera", &PreviewGenerator::PreviewCamera)
        .Add("OrthographicCamera", &PreviewGenerator::OrthographicCamera)
        .Add("ViewDirection", &PreviewGenerator::ViewDirection)
        .Add("ViewRightDirection", &PreviewGenerator::ViewRightDirection)
        .Add("ViewUpDirection", &PreviewGenerator::ViewUpDirection)
        .Add("PanOffset", &PreviewGenerator::PanOffset)
        .Add("ZoomLevel", &PreviewGenerator::ZoomLevel)
        .Add("RenderWidth", &PreviewGenerator::RenderWidth)
        .Add("RenderHeight", &PreviewGenerator::RenderHeight)
        .Add("BackgroundColorOrTextureInfo", &PreviewGenerator::BackgroundColorOrTextureInfo)
        .Add("AnimationClipInfo", &PreviewGenerator::AnimationClipInfo);
}

void PreviewGenerator::Initialize()
{
    // The flag is set before anything is loaded, so a resource that fails to load is not tried
    // again.
    if (!std::exchange(m_IsInitialized, true))
    {
        m_DefaultCamera = LoadResource<SceneObject>("PreviewGeneratorDefaultCamera",
                                                    "Cannot find the PreviewGeneratorDefaultCamera object to load!");
        if (m_DefaultCamera)
            PreviewCamera = m_DefaultCamera;
        m_DummyController = LoadResource<AnimatorController>(
            "PreviewGeneratorDummyController", "Cannot find the PreviewGeneratorDummyController controller to load!");
        m_CombinerMaterial = LoadResource<Material>("CombinerMaterial", "Cannot find the CombinerMaterial to load!");
    }
    // Outside the guard, because `ViewDirection` may have changed since the last call. A view
    // straight up or down gives zero.
    ViewRightDirection = Cross(ViewDirection, Up);
}

void PreviewGenerator::RenderPreviewTexture()
{
    Initialize();
    if (!ObjectToRender)
        return;

    const auto& background = BackgroundColorOrTextureInfo;
    const bool isOnColor = background.backType == BackgroundTextureTypes::Color;
    const bool isOnTexture = background.backType == BackgroundTextureTypes::Texture;
    // Layer and pose are changed on the copy, which leaves the original as it was.
    SceneObject* model = HiddenCopy(ObjectToRender.Get());
    model->SetLayerRecursively(PREVIEW_LAYER);
    SceneObject* camera = GetInternalCamera();
    pose(*model);

    m_Renderer.IsTransparent = !isOnColor;
    m_Renderer.BackgroundColor = background.BackgroundColor;
    m_Renderer.IsOrthographic = OrthographicCamera;
    m_Renderer.ViewDirection = ViewDirection;
    m_Renderer.UpDirection = ViewUpDirection;
    m_Renderer.PanOffset = PanOffset;
    m_Renderer.ZoomLevel = ZoomLevel;
    m_Renderer.Size = {RenderWidth, RenderHeight};
    const Bitmap frame = m_Renderer.Render(*model);
    // This has to come before the merge below, which takes its mask from `AlphaStorage`.
    if (m_MergeComponent)
        m_MergeComponent->OnRendered(frame);

    // The old picture goes even when the new frame is empty, so a failed rendering leaves none
    // instead of an outdated one.
    ReleasePreviewTexture();
    if (!frame.IsEmpty())
        m_PreviewTexture =
            MergeAlphaAndBackground(frame, isOnTexture ? background.BackgroundTexture : nullptr,
                                    m_MergeComponent && !isOnColor ? m_MergeComponent->AlphaStorage : nullptr);
    IsRepaintNeeded = false;
    DestroyNow(model);
    // The camera goes after the merge, since destroying it also destroys the merge component and
    // the alpha texture that the merge reads.
    DestroyNow(camera);
}

// More than a getter: once `ObjectToRender` is gone, asking for the picture destroys it.
Handle<Texture> PreviewGenerator::PreviewTexture()
{
    if (!ObjectToRender)
        ReleasePreviewTexture();
    return m_PreviewTexture;
}

void PreviewGenerator::ReleasePreviewTexture()
{
    DestroyNow(m_PreviewTexture.Get());
}

bool PreviewGenerator::SavePNG(const std::string& i_Path)
{
    if (i_Path.empty())
        return false;
    // Remembered before the attempt, so `LastPNGPathName` names the last path asked for, even if
    // the writing failed. An empty path leaves it alone.
    m_LastPNGPathName = i_Path;
    const Handle<Texture> picture = PreviewTexture();
    if (picture && picture->Pixels().SavePng(i_Path))
        return true;
    Log::Info("Can't write '{}': {}", i_Path, picture ? std::strerror(errno) : "there is no picture");
    return false;
}

SceneObject* PreviewGenerator::GetInternalCamera()
{
    // The last component went with its camera copy, and the new copy may get none.
    m_MergeComponent = nullptr;
    SceneObject* copy = HiddenCopy(PreviewCamera.Get());
    if (copy && !copy->GetComponent<Camera>())
    {
        Log::Warning("No camera component for {}. Default camera will be used.", copy->Name());
        DestroyNow(copy);
        // The fallback is lasting: later pictures use the default camera too, until another is
        // assigned.
        PreviewCamera = m_DefaultCamera;
        copy = HiddenCopy(PreviewCamera.Get());
    }
    Camera* camera = copy ? copy->GetComponent<Camera>() : nullptr;
    // Even the default may be missing or lack a camera, so the caller has to expect null or a copy
    // that was not set up.
    if (!camera)
        return copy;

    copy->SetName("Preview Camera");
    // The mask holds the single bit of layer 22, where `RenderPreviewTexture` puts the model, so
    // the rest of the scene stays out of the picture.
    camera->SetCullingMask({1u << PREVIEW_LAYER});
    camera->SetEnabled(false);
    camera->SetOrthographic(OrthographicCamera);
    camera->SetBackgroundColor(BackgroundColorOrTextureInfo.BackgroundColor);
    // Without an outline effect there is no merge component, and the merge then runs without a
    // mask.
    if (copy->GetComponent<OutlineEffect>())
        m_MergeComponent = copy->AddComponent<PostProcessMergeComponent>();
    m_Renderer.RenderCamera = camera;
    return copy;
}

Texture* PreviewGenerator::MergeAlphaAndBackground(const Bitmap& i_Source, Handle<Texture> i_Background,
                                                   Handle<Texture> i_Alpha) const
{
    // Without the material the bare frame is the picture, with neither mask nor background.
    if (!m_CombinerMaterial)
        return Texture::Create(i_Source);
    const auto& background = BackgroundColorOrTextureInfo;
    // A copy, so that the settings of one picture don't stay in the shared material.
    PropertyBlock combiner = *m_CombinerMaterial;
    // Gives 0 in a single case, a texture background with `UseBackgroundAlpha` off, and 1 in all
    // others.
    combiner.SetFloat(UseBackAlphaProperty,
                      background.backType != BackgroundTextureTypes::Texture || background.UseBackgroundAlpha);
    combiner.SetTexture(AlphaProperty, i_Alpha);
    combiner.SetTexture(BackgroundProperty, i_Background);
    return Texture::Create(Combine(i_Source, combiner));
}

void PreviewGenerator::pose(SceneObject& io_Model) const
{
    if (auto* animator = io_Model.GetComponent<Animator>(); animator && !animator->Controller())
    {
        // Leaves before the clip is applied, so the model is then pictured at rest. A model with
        // no animator at all skips this and is still posed.
        if (!m_DummyController)
            return Log::Error("Cannot load a Dummy Runtime Animator, disabling clip which can cause crashes");
        animator->SetController(m_DummyController);
    }
    if (AnimationClipInfo.AnimationClip)
        AnimationClipInfo.AnimationClip->PoseModel(*io_Model.GetTransform(), AnimationClipInfo.PositionInClip);
}

/*
 * Keeps a preview generator ready and hands out the texture it draws. OnFirstFrame() makes a
 * generator if none was set, and GetRenderTexture() draws on request or returns the current
 * texture. OnEditorValidate() raises renderTextureChanged, which stays up until a call that
 * renders lowers it.
 */
#include "devtools/preview/PreviewGeneratorComponent.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Texture.h"

REGISTER_TYPE(PreviewGeneratorComponent);

void PreviewGeneratorComponent::Describe(Fields<PreviewGeneratorComponent>& i_Fields)
{
    i_Fields.Add("PreviewGenerator", &PreviewGeneratorComponent::PreviewGenerator)
        .Add("renderTextureChanged", &PreviewGeneratorComponent::renderTextureChanged);
}

void PreviewGeneratorComponent::OnFirstFrame()
{
    // The leading :: is needed because the member hides the type of the same name.
    if (!PreviewGenerator)
        PreviewGenerator = std::make_unique<::PreviewGenerator>();
    PreviewGenerator->Initialize();
    PreviewGenerator->IsRepaintNeeded = true;
}

void PreviewGeneratorComponent::OnDestroying()
{
    if (PreviewGenerator)
        PreviewGenerator->ReleasePreviewTexture();
}

void PreviewGeneratorComponent::OnEditorValidate()
{
    if (!PreviewGenerator)
        return;
    PreviewGenerator->IsRepaintNeeded = true;
    renderTextureChanged = true;
}

Handle<Texture> PreviewGeneratorComponent::GetRenderTexture(bool i_DoRender)
{
    if (!PreviewGenerator)
        return nullptr;
    // This runs on each request, so Initialize() has to bear repeated calls.
    PreviewGenerator->Initialize();
    if (i_DoRender)
    {
        PreviewGenerator->RenderPreviewTexture();
        renderTextureChanged = false;
    }
    return PreviewGenerator->PreviewTexture();
}

#pragma once

#include "devtools/preview/PreviewGenerator.h"

/// Puts a preview generator on a scene object.
class PreviewGeneratorComponent : public Component
{
public:
    static void Describe(Fields<PreviewGeneratorComponent>& i_Fields);

    void OnFirstFrame() override;
    void OnDestroying() override;
    void OnEditorValidate() override;

    /// None without a generator.
    Handle<Texture> GetRenderTexture(bool i_DoRender);

    std::unique_ptr<::PreviewGenerator> PreviewGenerator;
    bool renderTextureChanged = false;
};

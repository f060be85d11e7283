#pragma once

#include "engine/scene/Component.h"

class PreviewGeneratorComponent;
class Sprite;
class SpriteRenderer;
class Texture;

/// Shows the picture of the preview generator beside it as a sprite, and renders it again when its input changes.
class SpriteRenderTexture : public Component
{
public:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroying() override;

    void SetSprite(bool i_DoRender);

private:
    Handle<SceneObject> objectToRender() const;

    Handle<SpriteRenderer> m_SpriteRenderer;
    Handle<PreviewGeneratorComponent> m_Generator;
    Handle<Texture> m_Picture;
    Handle<Sprite> m_Sprite;        ///< Owned.
    Handle<SceneObject> _curObject; ///< What was rendered last.
};

/*
 * Polls the neighbouring generator each frame and turns its texture into a sprite. OnFrame() asks
 * for a new render when the object to render differs from _curObject or the generator reports a
 * change. Without a render SetSprite() still fetches the texture, so a replaced one is picked up.
 */
#include "devtools/preview/SpriteRenderTexture.h"

#include "devtools/preview/PreviewGeneratorComponent.h"
#include "engine/core/data/Fields.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/scene/Scene.h"

REGISTER_TYPE(SpriteRenderTexture);

void SpriteRenderTexture::OnFirstFrame()
{
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
    m_Generator = GetComponent<PreviewGeneratorComponent>();
    SetSprite(true);
}

void SpriteRenderTexture::OnFrame()
{
    if (m_Generator)
        SetSprite(objectToRender().Get() != _curObject.Get() || m_Generator->renderTextureChanged);
}

void SpriteRenderTexture::OnDestroying()
{
    Destroy(m_Sprite.Get());
}

void SpriteRenderTexture::SetSprite(bool i_DoRender)
{
    if (!m_Generator || !m_SpriteRenderer)
        return;
    // Noted with the render, so that the next frame compares against what was drawn.
    if (i_DoRender)
        _curObject = objectToRender();
    const Handle<Texture> picture = m_Generator->GetRenderTexture(i_DoRender);
    if (!picture || picture == m_Picture)
        return;

    m_Picture = picture;
    Destroy(m_Sprite.Get());
    m_Sprite = Sprite::Create(picture->Pixels());
    m_SpriteRenderer->SetSprite(m_Sprite);
}

// Callers must have checked m_Generator first.
Handle<SceneObject> SpriteRenderTexture::objectToRender() const
{
    return m_Generator->PreviewGenerator ? m_Generator->PreviewGenerator->ObjectToRender : nullptr;
}

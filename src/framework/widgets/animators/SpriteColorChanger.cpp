/*
 * Tints a sprite renderer along the gradient over Duration, or an image when no renderer is set.
 * Resetting picks its target in the same order and gives it the gradient's colour at 0. With
 * neither set, starting logs an error naming the object's path and plays no tween.
 */
#include "framework/widgets/animators/SpriteColorChanger.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

REGISTER_TYPE(SpriteColorChanger);

void SpriteColorChanger::Describe(Fields<SpriteColorChanger>& i_Fields)
{
    i_Fields.Base<AnimatorBase>()
        .Add("m_SpriteRenderer", &SpriteColorChanger::m_SpriteRenderer)
        .Add("m_Image", &SpriteColorChanger::m_Image)
        .Add("m_Gradient", &SpriteColorChanger::m_Gradient)
        .Action("SetReferences", &SpriteColorChanger::SetReferences);
}

// Offered as an action through Describe; it overwrites both references with what is found on this
// object.
void SpriteColorChanger::SetReferences()
{
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
    m_Image = GetComponent<Image>();
}

void SpriteColorChanger::StartAnimation()
{
    // Shows the gradient's first colour at once, before the tint is created.
    ResetValues();
    AnimatorBase::StartAnimation();
    if (m_SpriteRenderer)
        Play(Timed(Tweens::Tint(m_SpriteRenderer, m_Gradient, Duration)));
    else if (m_Image)
        Play(Timed(Tweens::Tint(m_Image, m_Gradient, Duration)));
    else
        Log::Error("ColorChanger does not have valid target for changing color. ({})", GetSceneObject()->Path());
}

void SpriteColorChanger::ResetValues()
{
    AnimatorBase::ResetValues();
    if (m_SpriteRenderer)
        m_SpriteRenderer->SetColor(m_Gradient.Evaluate(0.0f));
    else if (m_Image)
        m_Image->SetColor(m_Gradient.Evaluate(0.0f));
}

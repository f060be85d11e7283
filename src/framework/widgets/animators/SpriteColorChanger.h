#pragma once

#include "engine/core/math/Gradient.h"
#include "framework/widgets/animators/AnimatorBase.h"

class Image;
class SpriteRenderer;

/// Colours a sprite renderer, or else an image, along a gradient.
class SpriteColorChanger : public SelvorSDKSlim::AnimatorBase
{
public:
    static void Describe(Fields<SpriteColorChanger>& i_Fields);

    void StartAnimation() override;
    void ResetValues() override;

private:
    void SetReferences();

    Handle<SpriteRenderer> m_SpriteRenderer;
    Handle<Image> m_Image;
    Gradient m_Gradient;
};

#pragma once

#include "engine/render/texture/Bitmap.h"
#include "engine/scene/Component.h"

/// Post-processing for a preview's camera: draws a line round the silhouette of what it pictured.
class OutlineEffect : public Component
{
public:
    static void Describe(Fields<OutlineEffect>& i_Fields);

    /// The silhouette is that of the picture's alpha.
    void Apply(Bitmap& io_Picture) const;

private:
    float m_Width = 4.0f; ///< Pixels.
    Color m_Color = Color::Black;
};

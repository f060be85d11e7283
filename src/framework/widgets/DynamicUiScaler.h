#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

class Camera;
class CanvasScaler;

namespace SelvorSDKSlim::UI
{
/// Has a canvas match the width of narrow phones, the height of tablets, and a blend of the two in between.
class DynamicUiScaler : public Component
{
public:
    static void Describe(Fields<DynamicUiScaler>& i_Fields);

    void OnFirstFrame() override;
    void OnFrame() override;
    void SetRefs() override;

private:
    float matchFor(float i_Aspect) const;

    Handle<CanvasScaler> m_CanvasScaler;
    // Width over height, where the match is 0, 0.5 and 1.
    float m_MinAspect = 0.4618227f;
    float m_MaxAspect = 0.5622189f;
    float m_MaxAspectIpad = 0.75f;

    std::optional<Vector2> m_DefaultResolution;
    std::optional<Vector2> m_OldSize;
    Handle<Camera> m_Camera;
};
}

/// A marker for the tools.
class GameViewEditorRes
{
};

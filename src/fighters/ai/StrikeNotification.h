#pragma once

#include "engine/core/math/Gradient.h"
#include "fighters/character/TCharacterComponent.h"

class Image;

namespace Ravix::Game::Entities::Characters::AIs
{
/// The warning over an opponent that is winding up a strike at the player.
class StrikeNotification : public TCharacterComponent
{
public:
    static void Describe(Fields<StrikeNotification>& i_Fields);

    void OnEnabled() override { Hide(); }

    bool IsShown() const { return m_Root && m_Root->IsActiveSelf(); }
    void Show();
    void Hide();
    /// From 0 to 1, the outline closes in on the marker.
    void UpdateProgress(float i_Progress);

private:
    void setOutline(float i_Progress, float i_Scale);

    Handle<SceneObject> m_Root;
    Handle<Image> m_Outline;
    Gradient m_ColorGradient;
    float m_EndScale = 0.46f;
};
}

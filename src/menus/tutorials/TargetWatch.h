#pragma once

class HighlightMask;

namespace Ravix::Game::Tutorials
{
/// Notices a mask whose hole leads nowhere, behind which the player would be trapped.
class TargetWatch
{
public:
    /// Unscaled seconds. It outlasts the slides and fades between two steps.
    static constexpr float Patience = 1.0f;

    void Restart() { m_SecondsLost = 0.0f; }
    /// Once a frame. True when the mask has had no active target for too long.
    bool IsLost(const HighlightMask* i_Mask);

private:
    float m_SecondsLost = 0.0f;
};
}

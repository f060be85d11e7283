#pragma once

#include "devtools/measuring/PosedBody.h"

#include <optional>
#include <vector>

class Camera;

namespace Ravix::Game::Characters
{
class TCharacter;
}

/// How much of the one that the player fights the player's own fighter hides: the share of the target's box on
/// screen that the player's body covers, nearer to the camera than the target. The target is the player's primary
/// target, or else the nearest opponent who still lives, as the fight's framing takes it. It rasterises both posed
/// bodies on the CPU into a coarse grid over that box, so it needs no GL and sees what a drawn frame would show.
class TargetOcclusion
{
public:
    /// From 0 to 1; none when no opponent is left, or the target shows nowhere on screen.
    std::optional<float> Measure(const Camera& i_Camera, const Ravix::Game::Characters::TCharacter& i_Player);
    std::optional<float> Measure(const Camera& i_Camera, const Ravix::Game::Characters::TCharacter& i_Player,
                                 const Ravix::Game::Characters::TCharacter& i_Target);

    /// Measures the main camera's view of the current player, and keeps the share.
    void Sample();
    const std::vector<float>& Shares() const { return m_Shares; }
    /// Keeps the other's shares as well.
    void Add(const TargetOcclusion& i_Other)
    {
        m_Shares.insert(m_Shares.end(), i_Other.m_Shares.begin(), i_Other.m_Shares.end());
    }
    /// Of the shares kept so far; 0 without any.
    float Percentile(int i_Percent);

private:
    static constexpr int Cells = 32; ///< Across and up the target's box.

    /// Fills the body and its points in the viewport: x and y, with z in metres ahead.
    void project(const Camera& i_Camera, const Ravix::Game::Characters::TCharacter& i_Fighter);
    /// Keeps the nearest depth of the projected triangles in each cell of the box.
    void rasterise(std::vector<float>& io_Depths) const;

    PosedBody m_Body;
    std::vector<Vector3> m_Points; ///< Of the body, in the viewport.
    Vector2 m_BoxLow{0.0f};
    Vector2 m_BoxHigh{0.0f};
    std::vector<float> m_TargetDepths;
    std::vector<float> m_PlayerDepths;
    std::vector<float> m_Shares;
};

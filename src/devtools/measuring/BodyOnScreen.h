#pragma once

#include "devtools/measuring/PosedBody.h"
#include "engine/core/math/Rect.h"

#include <optional>

class Camera;

namespace Ravix::Game::Characters
{
class TCharacter;
}

/// The upright box of the picture that a fighter's posed body covers, as a drawn frame would show it: where its head
/// and its hands reach as it jumps, not where its bounds say.
class BodyOnScreen
{
public:
    /// In shares of the viewport, from its lower left corner; none when no part of the body is ahead of the camera.
    std::optional<Rect> Box(const Camera& i_Camera, const Ravix::Game::Characters::TCharacter& i_Fighter);

private:
    PosedBody m_Body;
};

/*
 * Projects the points of a fighter's posed body through the camera and returns the box round those
 * far enough ahead.
 */
#include "devtools/measuring/BodyOnScreen.h"

#include "engine/render/Camera.h"

std::optional<Rect> BodyOnScreen::Box(const Camera& i_Camera, const Ravix::Game::Characters::TCharacter& i_Fighter)
{
    constexpr float NearestDepth = 0.05f; ///< Metres; nearer points are behind the lens for this purpose.
    m_Body.Gather(i_Fighter);
    // The corners start inside out, so the first accepted point sets both. If none is accepted,
    // high stays below low.
    Vector2 low{Math::Infinity};
    Vector2 high{-Math::Infinity};
    for (const Vector3& point : m_Body.Points)
        if (const Vector3 seen = i_Camera.WorldToViewportPoint(point); seen.z > NearestDepth)
        {
            low = glm::min(low, Vector2(seen));
            high = glm::max(high, Vector2(seen));
        }
    if (high.x < low.x)
        return std::nullopt;
    return Rect::FromMinMax(low, high);
}

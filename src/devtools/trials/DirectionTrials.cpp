/*
 * Draws and picks directions around an object. AngleTest works from a target's position, while
 * Test6 casts a ray to each of its four sides. Its debug lines and FreeDirection() share
 * candidates() and isBlocked(), so what is drawn matches what can be chosen.
 */
#include "devtools/trials/DirectionTrials.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(AngleTest);
REGISTER_TYPE(Test6);

void AngleTest::Describe(Fields<AngleTest>& i_Fields)
{
    i_Fields.Add("m_Target", &AngleTest::m_Target)
        .Add("m_AngleOffset", &AngleTest::m_AngleOffset)
        .Add("m_Lerp", &AngleTest::m_Lerp);
}

void AngleTest::OnDrawDebug() const
{
    if (!m_Target)
        return;
    const Vector3 origin = GetTransform()->Position();
    // Dropping the height keeps the direction level, however far above or below the target is.
    const Vector3 away = Normalized((origin - m_Target->Position()) * Vector3(1.0f, 0.0f, 1.0f));
    DebugDraw::SetColor(Color::Red);
    DebugDraw::Line(origin, origin + away);

    // With an offset of 45, a lerp of 0 gives the edge at +45 degrees, 1 the one at -45, and 0.5
    // the middle, which is the way from the target.
    const Vector3 blend = Normalized(glm::mix(AngleAxis(m_AngleOffset, Up) * away, AngleAxis(-m_AngleOffset, Up) * away,
                                              std::clamp(m_Lerp, 0.0f, 1.0f)));
    DebugDraw::SetColor(Color::FromBytes(255, 235, 4));
    // At an offset of 90 the edges point opposite ways and can cancel out halfway, which leaves no
    // direction to draw.
    if (blend != Zero)
        DebugDraw::Line(origin, origin + blend);
}

void Test6::Describe(Fields<Test6>& i_Fields)
{
    i_Fields.Add("checkDistance", &Test6::checkDistance).Add("obstacleMask", &Test6::obstacleMask);
}

void Test6::OnFirstFrame()
{
    const Vector3 chosen = FreeDirection(GetTransform()->Position());
    Log::Info("Chosen Direction: ({:.2f}, {:.2f}, {:.2f})", chosen.x, chosen.y, chosen.z);
}

void Test6::OnDrawDebug() const
{
    const Vector3 origin = GetTransform()->Position();
    for (const Vector3& direction : candidates())
    {
        DebugDraw::SetColor(isBlocked(origin, direction) ? Color::Red : Color::Blue);
        DebugDraw::Line(origin, origin + direction * checkDistance);
    }
}

Vector3 Test6::FreeDirection(const Vector3& i_Origin) const
{
    std::vector<Vector3> free;
    for (const Vector3& direction : candidates())
        if (!isBlocked(i_Origin, direction))
            free.push_back(direction);
    // With three free sides the index must be 0 to 2, so this relies on Range() leaving out its
    // upper bound.
    return free.empty() ? Zero : free[Random::Range(0, static_cast<int>(free.size()))];
}

std::array<Vector3, 4> Test6::candidates() const
{
    // The sides turn with the object, whatever origin the caller of FreeDirection() passes.
    const Quaternion rotation = GetTransform()->Rotation();
    return {rotation * Forward, rotation * Back, rotation * Left, rotation * Right};
}

bool Test6::isBlocked(const Vector3& i_Origin, const Vector3& i_Direction) const
{
    return Physics::Raycast(i_Origin, i_Direction, checkDistance, obstacleMask).has_value();
}

#include "engine/physics/collision/Walk.h"

namespace Collision
{
namespace
{
/// Sideways sweeps use a capsule this much thinner, so that the seams of the floor it stands on don't catch it.
constexpr float Clearance = 0.001f;
/// Overlaps shallower than this are left alone: resolving them would undo the clearance and make the walker shiver.
constexpr float OverlapTolerance = 2.0f * Clearance;
constexpr float Negligible = 1e-4f;
constexpr int MaxSlides = 5;
constexpr int MaxStrides = 64;

struct Hit : Impact
{
    const Obstacle* What = nullptr;
    Vector3 Surface = Up;
};

enum class eAgainst
{
    Scenery,
    Everything
};

/// One walk in progress. It is a value, so a step up can be tried on a copy and thrown away.
class Progress
{
public:
    Progress(const Walker& i_Walker, std::span<const Obstacle> i_Obstacles, std::vector<WalkContact>& o_Contacts)
        : m_Walker(&i_Walker), m_Obstacles(i_Obstacles), m_Contacts(&o_Contacts),
          m_MinGroundNormal(std::cos(Math::Clamp(i_Walker.SlopeLimit, 0.0f, 80.0f) * Math::DegToRad) - Negligible)
    {
        m_Result.Footing = i_Walker.Footing;
    }

    const WalkResult& Result() const { return m_Result; }

    void LeaveScenery()
    {
        for (int pass = 0; pass < MaxSlides; ++pass)
        {
            Gap deepest;
            for (const Obstacle& obstacle : m_Obstacles)
            {
                const Gap gap = obstacle.IsWalker ? Gap{} : Measure(body(), obstacle.Piece);
                if (gap.Distance < deepest.Distance)
                    deepest = gap;
            }
            if (deepest.Distance > -OverlapTolerance)
                return;
            m_Result.Offset -= deepest.Normal * deepest.Distance;
        }
    }

    /// Sideways and swept, so that a crowd neither lifts anyone nor presses them through a wall.
    void LeaveWalkers()
    {
        for (const Obstacle& obstacle : m_Obstacles)
        {
            if (!obstacle.IsWalker)
                continue;
            const Gap gap = Measure(body(), obstacle.Piece);
            if (gap.Distance > -OverlapTolerance)
                continue;
            const Vector3 away = Flattened(body().A - std::get<Capsule>(obstacle.Piece).A);
            slide((IsNearZero(away) ? obstacle.Escape : Normalized(away)) * -gap.Distance, eAgainst::Scenery);
        }
    }

    void Rise(float i_Height)
    {
        const std::optional<Hit> hit = advance(Up, i_Height, 0.0f, eAgainst::Scenery);
        m_Result.Footing.reset();
        m_Result.HitCeiling = hit.has_value();
        if (hit)
            report(*hit);
    }

    void Stride(const Vector3& i_Motion)
    {
        const Progress start = *this;
        const std::size_t firstContact = m_Contacts->size();
        if (!slide(i_Motion, eAgainst::Everything) || !m_Result.Footing)
            return;

        const std::size_t firstRaisedContact = m_Contacts->size();
        Progress raised = start;
        if (raised.climb(i_Motion) && Dot(raised.m_Result.Offset - m_Result.Offset, Normalized(i_Motion)) > Negligible)
        {
            *this = raised;
            m_Contacts->erase(m_Contacts->begin() + firstContact, m_Contacts->begin() + firstRaisedContact);
        }
        else
        {
            m_Contacts->resize(firstRaisedContact);
        }
    }

    void Fall(float i_Depth)
    {
        m_Result.Footing.reset();
        Vector3 direction = Down;
        Vector3 lastNormal = Zero;
        float left = i_Depth;
        for (int slide = 0; slide < MaxSlides; ++slide)
        {
            const std::optional<Hit> hit = advance(direction, left * -direction.y, 0.0f, eAgainst::Scenery);
            if (!hit)
                return;
            report(*hit);
            left -= hit->Travel / -direction.y;

            Vector3 downhill = ProjectOnPlane(Down, hit->Normal);
            if (Dot(downhill, lastNormal) < -Negligible)
                downhill = Project(Down, Cross(lastNormal, hit->Normal));
            direction = Normalized(downhill);
            lastNormal = hit->Normal;

            const bool isWedged = direction.y > -0.05f;
            if (isGround(*hit) || isWedged)
            {
                standOn(*hit);
                return;
            }
        }
    }

    /// Finds the ground under a walker that was not asked to fall.
    void FeelGround()
    {
        const std::optional<Hit> hit = cast(Down, OverlapTolerance, 0.0f, eAgainst::Scenery);
        m_Result.Footing = hit && isGround(*hit) ? std::optional(hit->Point.y) : std::nullopt;
    }

private:
    Capsule body() const { return m_Walker->Body.Moved(m_Result.Offset); }

    void report(const Hit& i_Hit) { m_Contacts->push_back({i_Hit.What->Owner, i_Hit.Point, i_Hit.Normal}); }

    /// Also takes back what the clearance let a sideways sweep sink into rising ground.
    void standOn(const Hit& i_Hit)
    {
        m_Result.Footing = i_Hit.Point.y;
        const Gap gap = Measure(body(), i_Hit.What->Piece);
        if (gap.Distance < -Negligible && gap.Normal.y >= m_MinGroundNormal)
            m_Result.Offset.y -= gap.Distance / gap.Normal.y;
    }

    /// A walkable slope, or the edge of one that is no higher up the capsule than a step.
    bool isGround(const Hit& i_Hit) const
    {
        const float aboveFeet = i_Hit.Point.y - (body().A.y - body().Radius);
        return i_Hit.Normal.y >= m_MinGroundNormal ||
               (i_Hit.Surface.y >= m_MinGroundNormal && aboveFeet <= m_Walker->StepHeight + OverlapTolerance);
    }

    /// Of touches at the same moment, the one with the most level surface counts.
    std::optional<Hit> cast(const Vector3& i_Direction, float i_Length, float i_Thinning, eAgainst i_Against) const
    {
        const Capsule swept = body().Grown(-i_Thinning);
        std::optional<Hit> first;
        for (const Obstacle& obstacle : m_Obstacles)
        {
            if (obstacle.IsWalker && i_Against == eAgainst::Scenery)
                continue;
            const std::optional<Impact> impact =
                Sweep(swept, i_Direction, first ? first->Travel + Negligible : i_Length, obstacle.Piece);
            if (!impact)
                continue;
            const float travel = first ? std::min(first->Travel, impact->Travel) : impact->Travel;
            const Vector3 surface = SurfaceNormal(obstacle.Piece, impact->Normal);
            if (!first || impact->Travel < first->Travel - Negligible || surface.y > first->Surface.y)
                first = Hit{*impact, &obstacle, surface};
            first->Travel = travel;
        }
        return first;
    }

    std::optional<Hit> advance(const Vector3& i_Direction, float i_Length, float i_Thinning, eAgainst i_Against)
    {
        std::optional<Hit> hit = cast(i_Direction, i_Length, i_Thinning, i_Against);
        m_Result.Offset += i_Direction * (hit ? hit->Travel : i_Length);
        return hit;
    }

    /// Moves on the level, taking all it meets for upright walls. Returns whether scenery was in the way.
    bool slide(const Vector3& i_Motion, eAgainst i_Against)
    {
        bool hitScenery = false;
        Vector3 wish = i_Motion;
        Vector3 wall = Zero;
        for (int slide = 0; slide < MaxSlides; ++slide)
        {
            const Vector3 along = wish - wall * Dot(wish, wall);
            if (IsNearZero(along))
                break;
            const std::optional<Hit> hit = advance(Normalized(along), Length(along), Clearance, i_Against);
            if (!hit)
                break;
            report(*hit);
            m_Result.HitSide = true;
            hitScenery |= !hit->What->IsWalker;

            // It is the wish that is turned along each new wall, never the turned motion: that one would carry the
            // walker back out of a wide corner, and in again next frame.
            wish *= 1.0f - hit->Travel / Length(along);
            const Vector3 next = Normalized(Flattened(hit->Normal));
            const bool isCornered =
                hit->Travel < Negligible && Dot(Normalized(wish - next * Dot(wish, next)), wall) < -Negligible;
            if (isCornered)
                break;
            wall = Dot(wish, next) < 0.0f ? next : Zero;
        }
        return hitScenery;
    }

    /// Up, across and down again. Returns whether that ended on ground within reach.
    bool climb(const Vector3& i_Motion)
    {
        const float steepestRise = Length(i_Motion) * std::tan(std::acos(m_MinGroundNormal));
        const float reach = std::max(m_Walker->StepHeight, steepestRise);
        const float startHeight = m_Result.Offset.y;
        advance(Up, reach, Clearance, eAgainst::Scenery);
        slide(i_Motion, eAgainst::Everything);

        const std::optional<Hit> hit =
            advance(Down, m_Result.Offset.y - startHeight + OverlapTolerance, 0.0f, eAgainst::Scenery);
        if (!hit)
        {
            m_Result.Offset.y = startHeight;
            return true;
        }
        if (!isGround(*hit) || hit->Point.y > *m_Result.Footing + reach + OverlapTolerance)
            return false;
        standOn(*hit);
        return true;
    }

    const Walker* m_Walker;
    std::span<const Obstacle> m_Obstacles;
    std::vector<WalkContact>* m_Contacts;
    float m_MinGroundNormal;
    WalkResult m_Result;
};
}

Extent WalkExtent(const Walker& i_Walker, const Vector3& i_Motion)
{
    // Sliding turns the motion, and leaving an overlap adds to it.
    const float reach = Length(i_Motion) + i_Walker.Body.Radius * 2.0f;
    Extent extent = ExtentOf(i_Walker.Body.Grown(reach));
    extent.Max.y += i_Walker.StepHeight;
    return extent;
}

WalkResult Walk(const Walker& i_Walker, const Vector3& i_Motion, std::span<const Obstacle> i_Obstacles,
                std::vector<WalkContact>& o_Contacts)
{
    Progress progress(i_Walker, i_Obstacles, o_Contacts);
    progress.LeaveScenery();
    progress.LeaveWalkers();
    if (i_Motion.y > 0.0f)
        progress.Rise(i_Motion.y);

    // Short strides make a long frame climb the same steps as many short ones.
    const Vector3 level = Flattened(i_Motion);
    const int strides = std::min(Math::CeilToInt(Length(level) / (i_Walker.Body.Radius * 0.5f)), MaxStrides);
    for (int stride = 0; stride < strides; ++stride)
        progress.Stride(level / static_cast<float>(strides));

    if (i_Motion.y < 0.0f)
        progress.Fall(-i_Motion.y);
    else if (i_Motion.y == 0.0f)
        progress.FeelGround();
    return progress.Result();
}
}

/*
 * Builds a flat disc of quads at floor height, whose alpha falls towards the rim and with the
 * object's distance from the floor.
 */
#include "engine/render/flat/ContactShadow.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

namespace
{
constexpr int SliceCount = 16;
constexpr float Lift = 0.02f; ///< Metres; keeps it from flickering through the floor.

struct Ring
{
    float Radius;
    float Darkness;
};
// Fractions of the radius and of the full alpha, from the centre outwards. The first ring is a
// single point, so the innermost quads shrink to triangles; the last is fully clear, which hides
// the disc's edge.
constexpr Ring Rings[] = {{0.0f, 1.0f}, {0.5f, 0.9f}, {0.82f, 0.25f}, {1.0f, 0.0f}};
}

REGISTER_TYPE(ContactShadow);

void ContactShadow::Describe(Fields<ContactShadow>& i_Fields)
{
    i_Fields.Base<FlatRenderer>()
        .Add("m_Radius", &ContactShadow::m_Radius)
        .Add("m_FadeHeight", &ContactShadow::m_FadeHeight)
        .Add("m_Floor", &ContactShadow::m_Floor);
}

ContactShadow::ContactShadow()
{
    SetColor({0.10f, 0.07f, 0.22f, 0.5f});
    // Under every other mark on the floor, and next to its like so that all share a draw call.
    SetSortingOrder(-100);
}

void ContactShadow::Build(FlatMesh& o_Mesh, const View&, Handle<Texture>, const Color& i_Tint)
{
    const Vector3 position = GetTransform()->Position();
    const float floor = m_Floor ? m_Floor->Position().y : 0.0f;
    // With a fade height of 6, an object 3 above the floor gives 0.5, and one at 6 gives 0 and
    // adds no quads. A distance below the floor counts the same.
    const float nearness = 1.0f - Math::InverseLerp(0.0f, m_FadeHeight, std::abs(position.y - floor));
    if (nearness <= 0.0f)
        return;

    const Vector3 center(position.x, floor + Lift, position.z);
    const float radius = m_Radius * GetTransform()->WorldScale().x;
    const auto corner = [&](const Ring& i_Ring, const Vector3& i_Outward) {
        return FlatVertex{.Position = center + i_Outward * (radius * i_Ring.Radius),
                          .Tint = i_Tint.WithAlpha(i_Tint.a * nearness * i_Ring.Darkness).Bytes()};
    };
    Vector3 from = Forward;
    for (int slice = 1; slice <= SliceCount; ++slice)
    {
        // The last slice wraps to angle 0, so it ends exactly where the first began and rounding
        // leaves no gap.
        const Vector3 to = AngleAxis(360.0f * static_cast<float>(slice % SliceCount) / SliceCount, Up) * Forward;
        for (size_t i = 1; i < std::size(Rings); ++i)
            o_Mesh.AddQuad(nullptr, {corner(Rings[i - 1], from), corner(Rings[i], from), corner(Rings[i], to),
                                     corner(Rings[i - 1], to)});
        from = to;
    }
}

#pragma once

#include "presentation/trails/TrailArc.h"
#include "presentation/trails/TrailData.h"
#include "presentation/trails/TrailMesh.h"

namespace Ravix::Game::Helpers
{
/// The ribbon that a swinging weapon or limb leaves behind. A hit box owns one and hands its hooks on to it.
class Trail
{
public:
    enum class State
    {
        Inactive,
        Running,
        Fading
    };

    static constexpr int DEFAULT_QUADS = 32;
    static constexpr float DEFAULT_LENGTH = 2.0f;
    static constexpr float MIN_LENGTH = 0.001f;
    static constexpr float FADE_TIME = 0.15f;
    static constexpr std::string_view PROPERTY_COLOR = ShaderProperty::Tint;
    static constexpr Color GIZMOS_TRAIL_COLOR = Color::Green;
    static constexpr Color GIZMOS_EDGE_COLOR = Color::Yellow;
    static constexpr float GIZMOS_EDGE_RADIUS = 0.02f;

    static void Describe(Fields<Trail>& i_Fields);

    void OnCreated(Handle<Transform> i_Transform) { m_TargetTransform = i_Transform; }
    void OnEnabled() { m_State = State::Inactive; }
    void OnDisabled() {}
    void OnDrawDebug(const Transform& i_Transform) const;

    /// Begins a new path, with a strike's overrides or with none.
    void Start(const TrailData* i_Data);
    /// Lets it fade.
    void Stop();
    /// In every late frame: adds to the path and draws the ribbon.
    void Update();

    /// In world space.
    Vector3 EdgeA() const { return toWorld(m_PointA); }
    Vector3 EdgeB() const { return toWorld(m_PointB); }
    std::span<const Segment> Segments() const { return m_TrailArc.Output(); }

    bool IsActive() const { return m_Data.IsActive(); }
    int Quads() const { return std::max(0, m_Data.HasQuads() ? m_Data.Quads() : m_Quads); }
    float Length() const { return std::max(MIN_LENGTH, m_Data.HasLength() ? m_Data.Length() : m_Length); }
    Handle<Material> GetMaterial() const { return m_Data.HasMaterial() ? m_Data.GetMaterial() : m_Material; }
    /// 1 while it runs, falling to 0 as it fades.
    float Visibility() const;

private:
    Vector3 toWorld(const Vector3& i_Point) const;

    Vector3 m_PointA{0.25f, 0.0f, 0.0f}; ///< The edges, in the hit box's space.
    Vector3 m_PointB{-0.25f, 0.0f, 0.0f};
    int m_Quads = DEFAULT_QUADS;
    float m_Length = DEFAULT_LENGTH;
    Handle<Material> m_Material;

    Handle<Transform> m_TargetTransform;
    TrailData m_Data; ///< A copy, since the fade may outlast the strike's asset.
    State m_State = State::Inactive;
    float m_FadeTime = 0.0f; ///< When the fade began, in scaled time.
    TrailArc m_TrailArc;
    TrailMesh m_TrailMesh;
    PropertyBlock m_PropertyBlock;
};
}

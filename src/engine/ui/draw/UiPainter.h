#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/UiState.h"
#include "engine/ui/draw/UiAtlas.h"

#include <span>

struct FlatMesh;

/// The side of a line that its normal points to.
struct HalfPlane
{
    Vector2 Point{0.0f};
    Vector2 Normal{0.0f};
};

/// What a shape is filled with.
struct Brush
{
    AtlasRegion Region;
    Color Tint;
    float Desaturation = 0.0f;
    float Sharpness = 1.0f; ///< See FlatVertex.
    float Bias = 0.0f;
    std::span<const HalfPlane> Cuts; ///< At most two: only what lies in them all is drawn.
};

/// Turns shapes in one rectangle's space into clipped triangles in its canvas's.
class UiPainter
{
public:
    static constexpr size_t MostCorners = 32;

    UiPainter(FlatMesh& o_Mesh, UiAtlas& o_Atlas, const Matrix4& i_CanvasToScreen)
        : m_Mesh(o_Mesh), m_Atlas(o_Atlas), m_CanvasToScreen(i_CanvasToScreen)
    {
    }

    UiAtlas& Atlas() { return m_Atlas; }
    const UiState& State() const { return m_State; }
    void SetState(const UiState& i_State) { m_State = i_State; }

    /// Screen pixels to a unit of the rectangle's space.
    float PixelsPerUnit() const;
    /// False when all of the area is clipped away.
    bool Shows(const Rect& i_Area) const;

    /// The part of the brush's region, in fractions of it, stretched over the area.
    void Quad(const Rect& i_Area, const Brush& i_Brush, const Rect& i_Part = {0.0f, 0.0f, 1.0f, 1.0f});
    /// A convex piece of that quad.
    void Polygon(std::span<const Vector2> i_Corners, const Rect& i_Area, const Brush& i_Brush,
                 const Rect& i_Part = {0.0f, 0.0f, 1.0f, 1.0f});

private:
    FlatMesh& m_Mesh;
    UiAtlas& m_Atlas;
    Matrix4 m_CanvasToScreen;
    UiState m_State;
};

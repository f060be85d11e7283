#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/Layers.h"

/// How a lens maps the space before it onto a picture.
struct Projection
{
    static void Describe(Fields<Projection>& i_Fields);

    bool IsOrthographic = false;
    float FieldOfView = 60.0f;     ///< Degrees from the bottom of the picture to the top.
    float OrthographicSize = 5.0f; ///< Metres from the middle of the picture to the top.
    float NearClip = 0.3f;
    float FarClip = 1000.0f;

    /// The aspect is width over height.
    Matrix4 Matrix(float i_Aspect) const;
};

/// The point of view of one drawing pass.
struct View
{
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
    Matrix4 ViewProjection{1.0f};
    bool IsOrthographic = false;
    LayerMask CullingMask = LayerMask::Everything();

    static View From(const Vector3& i_Position, const Quaternion& i_Rotation, const Projection& i_Projection,
                     float i_Aspect);

    bool Shows(int i_Layer) const { return CullingMask.Contains(i_Layer); }

    /// Metres ahead of the eye.
    float DepthOf(const Vector3& i_Point) const { return Dot(i_Point - Position, Rotation * Forward); }

    /// How much of the picture's height a ball covers, where 1 is all of it; more than any share for one that reaches
    /// the eye.
    float HeightShare(const Vector3& i_Centre, float i_Radius) const;

    /// The direction in which a point is seen.
    Vector3 DirectionTo(const Vector3& i_Point) const
    {
        return IsOrthographic ? Rotation * Forward : Normalized(i_Point - Position);
    }
};

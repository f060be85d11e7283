#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Quaternion.h"

class Mesh;

/// Capsules and spheres as drawing aids. Each mesh is built once and kept.
namespace Ravix::Game::Utils::DebugMeshDrawer
{
enum class CapsuleDirection
{
    AxisX,
    AxisY,
    AxisZ
};

inline constexpr int MIN_SUBDIVISIONS = 0;
inline constexpr int MAX_SUBDIVISIONS = 6;
inline constexpr int DEFAULT = 5;

void Capsule(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, float i_Height, int i_Segments,
             CapsuleDirection i_Direction);
void CapsuleWire(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, float i_Height, int i_Segments,
                 CapsuleDirection i_Direction);
void Octahedron(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, int i_Subdivisions = DEFAULT);
void OctahedronWire(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius,
                    int i_Subdivisions = DEFAULT);

/// Sizes that agree to the thousandth share a mesh. An odd number of segments gains one.
Handle<Mesh> RequestCapsule(float i_Radius, float i_Height, int i_Segments, CapsuleDirection i_Direction);
/// The unit sphere.
Handle<Mesh> RequestOctahedron(int i_Subdivisions);
}

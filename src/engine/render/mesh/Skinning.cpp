/*
 * Blends up to four bone matrices into three rows for each vertex, then multiplies the resting
 * position and normal by them.
 */
#include "engine/render/mesh/Skinning.h"

void SkinVertices(const MeshData& i_Rest, std::span<const Vector4> i_BoneRows, std::span<Vector3> o_Positions,
                  std::span<Vector3> o_Normals)
{
    const size_t count = i_Rest.Positions.size();
    // Without joints and weights for each vertex, the outputs stay as the caller filled them.
    if (i_Rest.Joints.size() != count || i_Rest.Weights.size() != count)
        return;
    const bool hasNormals = !o_Normals.empty() && i_Rest.Normals.size() == count;
    for (size_t vertex = 0; vertex < count; ++vertex)
    {
        Vector4 rows[3] = {Vector4(0.0f), Vector4(0.0f), Vector4(0.0f)};
        for (int slot = 0; slot < 4; ++slot)
        {
            const float weight = i_Rest.Weights[vertex][slot];
            // Joint 2 starts at row 6 and needs rows 6 to 8, so a list of 8 rows skips it.
            const size_t first = i_Rest.Joints[vertex][slot] * size_t{3};
            if (weight == 0.0f || first + 2 >= i_BoneRows.size())
                continue;
            for (int axis = 0; axis < 3; ++axis)
                rows[axis] += weight * i_BoneRows[first + axis];
        }
        if (!o_Positions.empty())
        {
            // The 1 lets in the translation, held in each row's last number; a normal's 0 keeps it
            // out.
            const Vector4 position(i_Rest.Positions[vertex], 1.0f);
            o_Positions[vertex] = {Dot(rows[0], position), Dot(rows[1], position), Dot(rows[2], position)};
        }
        if (hasNormals)
        {
            const Vector4 normal(i_Rest.Normals[vertex], 0.0f);
            o_Normals[vertex] = {Dot(rows[0], normal), Dot(rows[1], normal), Dot(rows[2], normal)};
        }
    }
}

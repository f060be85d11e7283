#pragma once

#include "engine/render/flat/FlatRenderer.h"

/// Shows a ribbon through a list of points, turned towards the eye. A picture runs along it from left to right.
class LineRenderer : public FlatRenderer
{
public:
    static void Describe(Fields<LineRenderer>& i_Fields);

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points start at zero; a count below 0 is taken as 0.
    void SetPositionCount(int i_Count);

    const std::vector<Vector3>& Positions() const { return m_Positions; }
    /// An index out of range is an error.
    void SetPosition(int i_Index, const Vector3& i_Position);

    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool i_UseWorldSpace) { m_UseWorldSpace = i_UseWorldSpace; }

protected:
    void Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint) override;

private:
    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = true;
    float m_Width = 0.1f;
    bool m_LiesFlat = false; ///< Faces its object's up axis instead of the eye, as a mark on the ground does.
};

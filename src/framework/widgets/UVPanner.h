#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

class Material;
class Mesh;
class MeshRenderer;

namespace SelvorSDKSlim
{
/// Scrolls the texture coordinates of its own copy of a renderer's mesh.
class UVPanner : public Component
{
public:
    static void Describe(Fields<UVPanner>& i_Fields);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroying() override;

    float AnimationSpeed = 0.0f;
    Vector2 UVPanDirection{0.0f};
    Vector2 UVScale{1.0f};
    Handle<MeshRenderer> MeshFilter;

private:
    Handle<Mesh> m_Mesh;
    std::vector<Vector2> m_UVs;
};

/// Scrolls a texture by its material's offset, for everything that shares the material.
class UVPannerPerformance : public Component
{
public:
    static void Describe(Fields<UVPannerPerformance>& i_Fields);

    void OnFrame() override;

    Handle<::Material> Material;
    std::string TextureName;
    float AnimationSpeed = 0.0f;
    Vector2 AnimationDir{0.0f};

private:
    Vector2 m_TextureOffset{0.0f};
};
}

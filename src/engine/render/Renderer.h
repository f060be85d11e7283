#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/material/Material.h"
#include "engine/scene/Component.h"

/// Base of the components that are seen while they are enabled.
class Renderer : public Component, public DrawSource
{
public:
    static void Describe(Fields<Renderer>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;
    void Submit(DrawQueue& o_Queue) final;

    /// One for each submesh. They are shared assets: vary one renderer through Properties().
    const std::vector<Handle<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Handle<Material>> i_Materials) { m_Materials = std::move(i_Materials); }
    /// The first of them.
    Handle<Material> SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    void SetSharedMaterial(Handle<Material> i_Material);

    /// Overrides the materials' properties for this renderer alone.
    PropertyBlock& Properties() { return m_Properties; }

    /// Among blended things, a higher order is drawn later whatever its distance.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }

protected:
    /// Called for each view that shows the object's layer.
    virtual void AddTo(DrawQueue& o_Queue) = 0;

private:
    std::vector<Handle<Material>> m_Materials;
    int m_SortingOrder = 0;
    PropertyBlock m_Properties;
};

/*
 * Keeps a component among the drawing sources while it is enabled, and calls AddTo only for views
 * that show its object's layer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

void Renderer::Describe(Fields<Renderer>& i_Fields)
{
    i_Fields.Add("m_Materials", &Renderer::m_Materials).Add("m_SortingOrder", &Renderer::m_SortingOrder);
}

void Renderer::OnEnabled()
{
    Graphics::AddSource(*this);
}

void Renderer::OnDisabled()
{
    Graphics::RemoveSource(*this);
}

void Renderer::Submit(DrawQueue& o_Queue)
{
    if (o_Queue.GetView().Shows(GetSceneObject()->Layer()))
        AddTo(o_Queue);
}

void Renderer::SetSharedMaterial(Handle<Material> i_Material)
{
    // Makes room for a first material if there is none, and leaves any others in place.
    m_Materials.resize(std::max<size_t>(m_Materials.size(), 1));
    m_Materials.front() = i_Material;
}

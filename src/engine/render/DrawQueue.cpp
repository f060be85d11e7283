/*
 * Collects the draws of one pass as small entries that index into separate lists of mesh and flat
 * draws. Begin or BeginOverlay must come first, since adding culls and measures depth against the
 * view set there. Sort follows the last add and must run once per pass: it moves the flat draws'
 * ranges from m_UnsortedIndices to m_FlatIndices, so a second run would read the wrong indices.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

void DrawQueue::Begin(const View& i_View, const Camera* i_Camera)
{
    m_View = i_View;
    m_Camera = i_Camera;
    m_IsOverlay = false;
    m_Solid.clear();
    m_Blended.clear();
    m_MeshDraws.clear();
    m_FlatDraws.clear();
    m_FlatVertices.clear();
    m_FlatIndices.clear();
    m_UnsortedIndices.clear();
}

void DrawQueue::BeginOverlay(const Vector2& i_ScreenSize)
{
    // One unit becomes one pixel: for 1280 by 720 the half height is 360 and the eye sits at (640,
    // 360), so the view spans 0 to 1280 and 0 to 720. The eye's z of -1 puts the flattened
    // vertices one unit ahead.
    const Projection pixels{.IsOrthographic = true, .OrthographicSize = i_ScreenSize.y * 0.5f};
    Begin(View::From(Vector3(i_ScreenSize * 0.5f, -1.0f), Identity, pixels, i_ScreenSize.x / i_ScreenSize.y), nullptr);
    // Begin clears this flag, so it has to be set afterwards.
    m_IsOverlay = true;
}

void DrawQueue::AddMesh(const MeshDraw& i_Draw, const Bounds& i_Bounds)
{
    const float depth = m_View.DepthOf(i_Bounds.Center());
    // A depth that is not a number would also break the strict ordering that Sort depends on.
    if (!std::isfinite(depth) || !i_Bounds.MayBeSeen(m_View.ViewProjection))
        return;
    const bool isSolid = i_Draw.Surface->Blend() == eBlend::Opaque;
    std::vector<Entry>& entries = isSolid ? m_Solid : m_Blended;
    // Going by the far side puts a floor after the things that stand on it, so that fewer of its pixels are shaded.
    const float reach = isSolid ? Length(i_Bounds.Size()) * 0.5f : 0.0f;
    entries.push_back({i_Draw.Order, depth + reach, static_cast<uint32_t>(entries.size()), false,
                       static_cast<uint32_t>(m_MeshDraws.size())});
    m_MeshDraws.push_back(i_Draw);
}

void DrawQueue::AddFlat(const FlatMesh& i_Mesh, const FlatPlacement& i_Placement)
{
    const auto firstVertex = static_cast<uint32_t>(m_FlatVertices.size());
    Bounds bounds;
    for (FlatVertex vertex : i_Mesh.Vertices)
    {
        vertex.Position = TransformPoint(i_Placement.Matrix, vertex.Position);
        if (m_IsOverlay)
            vertex.Position.z = 0.0f;
        bounds.Add(vertex.Position);
        m_FlatVertices.push_back(vertex);
    }
    const float depth = m_View.DepthOf(bounds.Center());
    if (!std::isfinite(depth) || !bounds.MayBeSeen(m_View.ViewProjection))
    {
        // No draw or index refers to the new vertices yet, so they can simply be cut off. A mesh
        // without vertices ends here too, as its bounds are empty.
        m_FlatVertices.resize(firstVertex);
        return;
    }

    for (const FlatBatch& batch : i_Mesh.Batches)
    {
        // All batches of a mesh share one order and depth, so the sequence alone keeps them in
        // their given order.
        m_Blended.push_back({i_Placement.Order, depth, static_cast<uint32_t>(m_Blended.size()), true,
                             static_cast<uint32_t>(m_FlatDraws.size())});
        m_FlatDraws.push_back({{batch.Picture, static_cast<uint32_t>(m_UnsortedIndices.size()), batch.IndexCount},
                               i_Placement.IsDepthTested && !m_IsOverlay,
                               i_Placement.Blend});
        for (const uint32_t index : std::span(i_Mesh.Indices).subspan(batch.FirstIndex, batch.IndexCount))
            m_UnsortedIndices.push_back(firstVertex + index);
    }
}

FlatMesh& DrawQueue::Scratch()
{
    m_Scratch.Clear();
    // There is one scratch mesh, so the next call empties what the previous caller put in.
    return m_Scratch;
}

void DrawQueue::Sort()
{
    std::ranges::sort(m_Solid, {}, [](const Entry& i_Entry) { return std::tuple(i_Entry.Depth, i_Entry.Sequence); });
    // Negating the depth puts the furthest first. The sort is not stable, so the sequence settles
    // ties and keeps equal draws from swapping between frames.
    std::ranges::sort(m_Blended, {},
                      [](const Entry& i_Entry) { return std::tuple(i_Entry.Order, -i_Entry.Depth, i_Entry.Sequence); });
    mergeFlatDraws();
}

void DrawQueue::mergeFlatDraws()
{
    size_t keptCount = 0;
    FlatDraw* previous = nullptr;
    // Entries are compacted in place, which works because keptCount never overtakes the one being
    // read. Flat draws of 6 and 6 indices with equal state, then a mesh, then another of 3, come
    // out as 12, the mesh, and 3.
    for (const Entry entry : m_Blended)
    {
        FlatDraw* draw = entry.IsFlat ? &m_FlatDraws[entry.Index] : nullptr;
        if (draw)
        {
            FlatBatch& batch = draw->Batch;
            // The old range must be looked up before FirstIndex is overwritten with its place in
            // the sorted list.
            const auto indices = m_UnsortedIndices.begin() + batch.FirstIndex;
            batch.FirstIndex = static_cast<uint32_t>(m_FlatIndices.size());
            m_FlatIndices.insert(m_FlatIndices.end(), indices, indices + batch.IndexCount);
            if (previous && previous->Batch.Picture == batch.Picture && previous->Blend == draw->Blend &&
                previous->IsDepthTested == draw->IsDepthTested)
            {
                // This draw's indices were appended directly behind the previous one's, so
                // lengthening that run covers them.
                previous->Batch.IndexCount += batch.IndexCount;
                continue;
            }
        }
        // This becomes null after a mesh, so flat draws on either side of it are never joined and
        // the blending order holds.
        previous = draw;
        m_Blended[keptCount++] = entry;
    }
    m_Blended.resize(keptCount);
}

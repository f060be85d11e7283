/*
 * Looks for the first contradiction in a parsed model and puts it into words, or gives an empty
 * text. The order matters: buffer views are measured against their buffers, then accessors against
 * those views, then an accessor's sparse part, each step relying on sizes that the one before has
 * confirmed. Fits does the arithmetic for all three. The scenes come last and depend only on the
 * nodes.
 */
#include "engine/render/model/GltfChecks.h"

#include "engine/render/model/GltfAccessor.h"
#include "engine/render/model/GltfDocument.h"
#include "engine/render/model/GltfPart.h"

#include <tiny_gltf.h>

#include <fmt/format.h>

namespace
{
/// Whether `i_Count` items of `i_Size` bytes, `i_Stride` apart from `i_Offset`, fit in `i_Room` bytes. Each number of
/// the file may be as large as 2^64 - 1, so nothing is added that could overflow.
bool Fits(size_t i_Offset, size_t i_Count, size_t i_Stride, size_t i_Size, size_t i_Room)
{
    // With no items only the offset counts, and the count less one below would wrap round.
    if (i_Count == 0)
        return i_Offset <= i_Room;
    // The offset is compared first, so that the room less the offset can't wrap.
    if (i_Offset > i_Room || i_Size > i_Room - i_Offset)
        return false;
    // Three items of 12 bytes, 16 apart from byte 4, end at byte 48. In a room of 48 the division
    // gives 32 / 16 = 2, enough for the two steps; in one of 47 it gives 1, and they don't fit. A
    // stride of 0 puts all items in one place, where one fitting is enough.
    return i_Stride == 0 || i_Count - 1 <= (i_Room - i_Offset - i_Size) / i_Stride;
}

std::string ViewProblem(const tinygltf::Model& i_Model, size_t i_View)
{
    const tinygltf::BufferView& view = i_Model.bufferViews[i_View];
    if (!Has(i_Model.buffers, view.buffer))
        return fmt::format("bufferViews[{}] names buffers[{}], which is missing", i_View, view.buffer);
    const size_t room = i_Model.buffers[view.buffer].data.size();
    // The view is taken as a single item of its whole length, so no stride is needed.
    if (!Fits(view.byteOffset, 1, 0, view.byteLength, room))
        return fmt::format("bufferViews[{}] runs past the end of buffers[{}]: its {} bytes from byte {} don't fit in "
                           "the buffer's {}",
                           i_View, view.buffer, view.byteLength, view.byteOffset, room);
    return {};
}

/// Sparse values replace some elements of an accessor: their indices rise, and they and the values fit their views.
std::string SparseProblem(const tinygltf::Model& i_Model, size_t i_Index)
{
    const tinygltf::Accessor& accessor = i_Model.accessors[i_Index];
    const auto& sparse = accessor.sparse;
    const std::string part = fmt::format("accessors[{}].sparse", i_Index);
    // The count is signed, so it is found to be at least 1 before it is cast.
    if (sparse.count < 1 || static_cast<size_t>(sparse.count) > accessor.count)
        return fmt::format("{} replaces {} elements, where from 1 to the accessor's {} belong", part, sparse.count,
                           accessor.count);
    // Must come before SparseIndices, which would read an index of any other type as four bytes.
    constexpr int Unsigned[] = {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
    if (std::ranges::find(Unsigned, sparse.indices.componentType) == std::end(Unsigned))
        return fmt::format("{}.indices have componentType {}, where an unsigned integer type belongs", part,
                           sparse.indices.componentType);
    // Indices and values are checked alike and differ only in the size of an item. The offset
    // stays an int here, so that a negative one is caught before it becomes a huge size_t.
    const struct
    {
        const char* Name;
        int View;
        int Offset;
        size_t Size;
    } lists[] = {{"indices", sparse.indices.bufferView, sparse.indices.byteOffset,
                  static_cast<size_t>(tinygltf::GetComponentSizeInBytes(sparse.indices.componentType))},
                 {"values", sparse.values.bufferView, sparse.values.byteOffset, ElementSize(accessor)}};
    for (const auto& [name, view, offset, size] : lists)
    {
        if (!Has(i_Model.bufferViews, view))
            return fmt::format("{}.{} name bufferViews[{}], which is missing", part, name, view);
        // The view's length can be relied on, as ViewProblem has already measured each view
        // against its buffer.
        const size_t room = i_Model.bufferViews[view].byteLength;
        if (offset < 0 || !Fits(offset, sparse.count, size, size, room))
            return fmt::format("{}.{} run past the end of bufferViews[{}]: {} of {} bytes from byte {} don't fit in "
                               "its {}",
                               part, name, view, sparse.count, size, offset, room);
    }
    // Reads the buffer, so it has to wait until both lists are known to fit.
    const std::vector<uint32_t> places = SparseIndices(i_Model, accessor);
    // Each index must be greater than the last, which also rules out duplicates: 1, 4, 4 fails at
    // its third entry.
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] >= accessor.count || (i > 0 && places[i] <= places[i - 1]))
            return fmt::format("{}.indices[{}] is {}, where the indices rise, each below the accessor's {} elements",
                               part, i, places[i], accessor.count);
    return {};
}

std::string AccessorProblem(const tinygltf::Model& i_Model, size_t i_Index)
{
    const tinygltf::Accessor& accessor = i_Model.accessors[i_Index];
    const std::string part = fmt::format("accessors[{}]", i_Index);
    // From here on ElementSize is more than 0, which the stride and the range below depend on.
    if (PartsOf(accessor) == 0)
        return fmt::format("{} has componentType {}, which glTF 2.0 doesn't have", part, accessor.componentType);
    if (accessor.count == 0)
        return fmt::format("{} has no elements, where it has at least 1", part);
    if (accessor.bufferView == -1)
    {
        // Its zeros take memory that no bytes of the file account for.
        if (accessor.count > GltfDocument::MostVertices)
            return fmt::format("{} has {} elements and no buffer view, more than the {} that a model may have", part,
                               accessor.count, GltfDocument::MostVertices);
    }
    else if (!Has(i_Model.bufferViews, accessor.bufferView))
        return fmt::format("{} names bufferViews[{}], which is missing", part, accessor.bufferView);
    else
    {
        const tinygltf::BufferView& view = i_Model.bufferViews[accessor.bufferView];
        const size_t size = ElementSize(accessor);
        if (view.byteStride != 0 && view.byteStride < size)
            return fmt::format("bufferViews[{}] has a byteStride of {}, smaller than the {}-byte elements of {}",
                               accessor.bufferView, view.byteStride, size, part);
        // The same choice as ReadAccessor makes, so that the range checked is the range read.
        const size_t stride = view.byteStride == 0 ? size : view.byteStride;
        if (!Fits(accessor.byteOffset, accessor.count, stride, size, view.byteLength))
            return fmt::format("{} runs past the end of bufferViews[{}]: its {} elements from byte {} don't fit in "
                               "its {}",
                               part, accessor.bufferView, accessor.count, accessor.byteOffset, view.byteLength);
    }
    // Left until last, since it uses the accessor's count and element size.
    return accessor.sparse.isSparse ? SparseProblem(i_Model, i_Index) : std::string();
}

/// The scene that is drawn is there, and each of the scenes names only nodes without parents, once.
std::string SceneProblem(const tinygltf::Model& i_Model)
{
    // A default scene of -1 means that the file names none, which is allowed.
    if (i_Model.defaultScene != -1 && !Has(i_Model.scenes, i_Model.defaultScene))
        return fmt::format("its scene is scenes[{}], and it has {} scene{}", i_Model.defaultScene,
                           i_Model.scenes.empty() ? "no" : std::to_string(i_Model.scenes.size()),
                           i_Model.scenes.size() == 1 ? "" : "s");
    // Worked out from the lists of children, as the nodes aren't linked yet. A child that is
    // missing is passed over, and of two parents the later one stays; the converter refuses both
    // cases when it links the nodes.
    std::vector<int> parents(i_Model.nodes.size(), -1);
    for (size_t node = 0; node < i_Model.nodes.size(); ++node)
        for (const int child : i_Model.nodes[node].children)
            if (Has(parents, child))
                parents[child] = static_cast<int>(node);
    for (size_t scene = 0; scene < i_Model.scenes.size(); ++scene)
    {
        // Starts afresh for each scene, so two scenes may share a node, but one scene may not name
        // it twice.
        std::vector<bool> isNamed(i_Model.nodes.size());
        for (const int node : i_Model.scenes[scene].nodes)
        {
            if (!Has(i_Model.nodes, node))
                return fmt::format("scenes[{}] names nodes[{}], which is missing", scene, node);
            // The check above has shown that the node exists, and so that it has an entry among
            // the parents.
            if (parents[node] != -1)
                return fmt::format("scenes[{}] names nodes[{}], which is a child of nodes[{}]", scene, node,
                                   parents[node]);
            if (isNamed[node])
                return fmt::format("scenes[{}] names nodes[{}] twice", scene, node);
            isNamed[node] = true;
        }
    }
    return {};
}
}

std::string GltfContradiction(const tinygltf::Model& i_Model)
{
    for (size_t view = 0; view < i_Model.bufferViews.size(); ++view)
        if (std::string problem = ViewProblem(i_Model, view); !problem.empty())
            return problem;
    // Runs only once all views fit, since the sparse check reads the buffers through them.
    for (size_t accessor = 0; accessor < i_Model.accessors.size(); ++accessor)
        if (std::string problem = AccessorProblem(i_Model, accessor); !problem.empty())
            return problem;
    return SceneProblem(i_Model);
}

/*
 * Turns an accessor's stored bytes into floats, whatever component type they have. ReadAccessor
 * sizes its list by PartsOf, fills it from the buffer view if there is one, then overwrites the
 * elements that SparseIndices names. PartsOf and ElementSize also serve the checks that run before
 * anything is read, so they cope with unknown types.
 */
#include "engine/render/model/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace
{
template <typename Stored>
float ReadNumber(const unsigned char* i_Bytes, bool i_IsNormalized)
{
    Stored value;
    // Copied rather than cast, since the bytes may not be aligned for the type.
    std::memcpy(&value, i_Bytes, sizeof(value));
    // A normalised unsigned byte of 255 becomes 1, and one of 51 becomes 0.2.
    const float range = i_IsNormalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1.0f;
    return static_cast<float>(value) / range;
}

float ReadNumber(const unsigned char* i_Bytes, int i_ComponentType, bool i_IsNormalized)
{
    switch (i_ComponentType)
    {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadNumber<int8_t>(i_Bytes, i_IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadNumber<uint8_t>(i_Bytes, i_IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadNumber<int16_t>(i_Bytes, i_IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadNumber<uint16_t>(i_Bytes, i_IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadNumber<uint32_t>(i_Bytes, false);
    default:
        // ReadElements gets here only for floats: PartsOf gives 0 for a type outside its list, and
        // then no part is read.
        return ReadNumber<float>(i_Bytes, false);
    }
}

/// Reads elements packed `i_Stride` bytes apart into the numbers, at the given elements or else at each in turn.
void ReadElements(const unsigned char* i_Bytes, size_t i_Stride, size_t i_Count, const tinygltf::Accessor& i_Accessor,
                  const std::vector<size_t>* i_Places, std::vector<float>& o_Numbers)
{
    const int parts = PartsOf(i_Accessor);
    const int partSize = tinygltf::GetComponentSizeInBytes(i_Accessor.componentType);
    for (size_t i = 0; i < i_Count; ++i)
    {
        // The bytes are walked in order while the place picks where they go: with places 2 and 5
        // and three parts, the second element fills numbers 15 to 17.
        const size_t place = i_Places ? (*i_Places)[i] : i;
        for (int part = 0; part < parts; ++part)
            o_Numbers[place * parts + part] =
                ReadNumber(i_Bytes + i * i_Stride + part * partSize, i_Accessor.componentType, i_Accessor.normalized);
    }
}

const unsigned char* ViewBytes(const tinygltf::Model& i_Model, int i_View, size_t i_Offset)
{
    const tinygltf::BufferView& view = i_Model.bufferViews[i_View];
    return i_Model.buffers[view.buffer].data.data() + view.byteOffset + i_Offset;
}
}

int PartsOf(const tinygltf::Accessor& i_Accessor)
{
    // tinygltf also has constants for INT and DOUBLE, which glTF 2.0 doesn't allow in accessors.
    constexpr int Known[] = {TINYGLTF_COMPONENT_TYPE_BYTE,         TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                             TINYGLTF_COMPONENT_TYPE_SHORT,        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_COMPONENT_TYPE_FLOAT};
    if (std::ranges::find(Known, i_Accessor.componentType) == std::end(Known))
        return 0;
    // An unknown element type comes as -1, which would turn into a huge count once unsigned.
    return std::max(tinygltf::GetNumComponentsInType(i_Accessor.type), 0);
}

size_t ElementSize(const tinygltf::Accessor& i_Accessor)
{
    // Three floats make 12 bytes. An unknown type gives 0.
    return static_cast<size_t>(PartsOf(i_Accessor)) *
           std::max(tinygltf::GetComponentSizeInBytes(i_Accessor.componentType), 0);
}

std::vector<uint32_t> SparseIndices(const tinygltf::Model& i_Model, const tinygltf::Accessor& i_Accessor)
{
    const auto& indices = i_Accessor.sparse.indices;
    const int size = tinygltf::GetComponentSizeInBytes(indices.componentType);
    const unsigned char* bytes = ViewBytes(i_Model, indices.bufferView, indices.byteOffset);
    // The count is signed; a negative one gives an empty list.
    std::vector<uint32_t> places(std::max(i_Accessor.sparse.count, 0));
    for (size_t i = 0; i < places.size(); ++i)
    {
        // A 32-bit index is copied whole, as a float would round one such as 16777217.
        uint32_t place = 0;
        if (indices.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
            place = bytes[i];
        else if (indices.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
            place = static_cast<uint32_t>(ReadNumber<uint16_t>(bytes + i * size, false));
        else
            std::memcpy(&place, bytes + i * size, sizeof(place));
        places[i] = place;
    }
    return places;
}

std::vector<float> ReadAccessor(const tinygltf::Model& i_Model, const tinygltf::Accessor& i_Accessor)
{
    std::vector<float> numbers(i_Accessor.count * PartsOf(i_Accessor), 0.0f);
    if (i_Accessor.bufferView != -1)
    {
        // A stride of 0 means that the elements lie packed, one right after another.
        const tinygltf::BufferView& view = i_Model.bufferViews[i_Accessor.bufferView];
        ReadElements(ViewBytes(i_Model, i_Accessor.bufferView, i_Accessor.byteOffset),
                     view.byteStride == 0 ? ElementSize(i_Accessor) : view.byteStride, i_Accessor.count, i_Accessor,
                     nullptr, numbers);
    }
    if (!i_Accessor.sparse.isSparse)
        return numbers;

    // Comes after the buffer view's numbers, so that the sparse values win. They are always
    // packed, so the view's stride plays no part.
    const std::vector<uint32_t> places = SparseIndices(i_Model, i_Accessor);
    const std::vector<size_t> elements(places.begin(), places.end());
    ReadElements(ViewBytes(i_Model, i_Accessor.sparse.values.bufferView, i_Accessor.sparse.values.byteOffset),
                 ElementSize(i_Accessor), elements.size(), i_Accessor, &elements, numbers);
    return numbers;
}

/*
 * Reads a glTF model into the engine's own nodes, materials, meshes and animations. Read goes
 * through its stages in order and gives up at the first problem: finding the JSON, checking its
 * outline, parsing it, looking for contradictions, and converting. The converter writes to the
 * same problem text as Read, and that text decides whether the document is handed out. The x axis
 * is mirrored on the way in, and points, rotations, bind poses, animation keys and the order of
 * triangle corners must all follow suit, or the parts of a model would no longer fit together.
 */
#include "engine/render/model/GltfDocument.h"

#include "engine/render/model/GltfAccessor.h"
#include "engine/render/model/GltfBinary.h"
#include "engine/render/model/GltfChecks.h"
#include "engine/render/model/GltfLighters.h"
#include "engine/render/model/GltfOutline.h"
#include "engine/render/model/GltfParse.h"
#include "engine/render/model/GltfPart.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <fmt/format.h>

#include <numeric>

namespace
{
// Negates x, which turns glTF's right-handed space into a left-handed one: (2, 3, 4) becomes (-2,
// 3, 4).
constexpr Vector3 MirrorPoint{-1.0f, 1.0f, 1.0f};
// The same mirror for a quaternion held as x, y, z, w: a turn about x stays as it is, and turns
// about y and z are reversed.
constexpr Vector4 MirrorRotation{1.0f, -1.0f, -1.0f, 1.0f};

// glTF gives its colour factors and vertex colours as linear values. The alpha goes through
// unchanged.
Color ToSrgb(const Vector4& i_Linear)
{
    return Color::FromVector(glm::convertLinearToSRGB(i_Linear));
}

/// How many triangles a primitive's corners make; none for points and lines.
size_t TriangleCount(int i_Mode, size_t i_Corners)
{
    if (i_Mode == TINYGLTF_MODE_TRIANGLES)
        return i_Corners / 3;
    // Each corner after the second adds a triangle, so 5 corners make 3. Raising the number to 2
    // first keeps a shorter list from wrapping round.
    if (i_Mode == TINYGLTF_MODE_TRIANGLE_STRIP || i_Mode == TINYGLTF_MODE_TRIANGLE_FAN)
        return std::max<size_t>(i_Corners, 2) - 2;
    return 0;
}

/// The corners of a strip's or a fan's triangles as a list, each turning the way the file's first one does.
std::vector<uint32_t> AsTriangleList(int i_Mode, std::vector<uint32_t> i_Corners)
{
    if (i_Mode == TINYGLTF_MODE_TRIANGLES)
        return i_Corners;
    std::vector<uint32_t> list;
    list.reserve(TriangleCount(i_Mode, i_Corners.size()) * 3);
    // Corners 0, 1, 2, 3 of a strip give (0, 1, 2) and (2, 1, 3): each odd triangle swaps its
    // first two, since a strip's winding alternates. As a fan they give (1, 2, 0) and (2, 3, 0).
    // Adding 2 to the index, rather than taking 2 from the size, lets a short list give nothing.
    for (size_t i = 0; i + 2 < i_Corners.size(); ++i)
        if (i_Mode == TINYGLTF_MODE_TRIANGLE_FAN)
            list.insert(list.end(), {i_Corners[i + 1], i_Corners[i + 2], i_Corners[0]});
        else if (i % 2 == 0)
            list.insert(list.end(), {i_Corners[i], i_Corners[i + 1], i_Corners[i + 2]});
        else
            list.insert(list.end(), {i_Corners[i + 1], i_Corners[i], i_Corners[i + 2]});
    return list;
}

const char* ModeName(int i_Mode)
{
    if (i_Mode == TINYGLTF_MODE_POINTS)
        return "points";
    // The line modes are numbered 1 to 3, below the triangle modes. Only modes that make no
    // triangles are passed in.
    return i_Mode <= TINYGLTF_MODE_LINE_STRIP ? "lines" : "primitives of no known kind";
}

/// Converts a parsed file whose accessors `GltfContradiction` has found to fit their buffers, trusting none of its
/// other indices. After the first problem the result is worthless.
class GltfConverter
{
public:
    // Both are kept by reference, so the model and the text must outlive the converter.
    GltfConverter(const tinygltf::Model& i_Model, std::string& o_Problem) : m_Model(i_Model), m_Problem(o_Problem) {}

    // The nodes come first and are then linked, as the roots are found by their parents. The first
    // users must be known before any mesh is converted, since a mesh takes its skin, and its name
    // if it has none, from that node.
    GltfDocument Convert()
    {
        GltfDocument document;
        for (size_t node = 0; node < m_Model.nodes.size(); ++node)
            document.Nodes.push_back(convertNode(node));
        linkParents(document.Nodes);
        for (const tinygltf::Material& material : m_Model.materials)
            document.Materials.push_back(convertMaterial(material));
        if (std::ranges::any_of(m_Model.materials, [](const tinygltf::Material& i_Material) {
                return i_Material.pbrMetallicRoughness.baseColorTexture.index != -1;
            }))
            document.Warnings.emplace_back("its textures aren't drawn, only its base colours and vertex colours");

        m_FirstUsers.assign(m_Model.meshes.size(), -1);
        // Goes backwards so that the lowest index is written last: of nodes 2 and 5 showing one
        // mesh, 2 stays.
        for (int node = std::ssize(m_Model.nodes) - 1; node >= 0; --node)
            if (Has(m_FirstUsers, m_Model.nodes[node].mesh))
                m_FirstUsers[m_Model.nodes[node].mesh] = node;
        // Stops at the first problem, so that no more vertices are read for a file that will be
        // refused.
        for (int mesh = 0; Has(m_Model.meshes, mesh) && m_Problem.empty(); ++mesh)
            document.Meshes.push_back(convertMesh(mesh, document.Warnings));
        // After a problem the links between the nodes may be incomplete, so no roots are looked
        // for.
        if (m_Problem.empty())
        {
            KeepDrawableLighters(document);
            findRoots(document);
        }
        for (size_t animation = 0; animation < m_Model.animations.size(); ++animation)
            document.Animations.push_back(convertAnimation(animation, document.Warnings));
        return document;
    }

private:
    /// Keeps the first problem, spelt only when there is one.
    template <typename... Args>
    bool require(bool i_Condition, fmt::format_string<Args...> i_Problem, Args&&... i_Args)
    {
        if (!i_Condition && m_Problem.empty())
            m_Problem = fmt::format(i_Problem, std::forward<Args>(i_Args)...);
        // The answer is about this condition alone: it can be true even though an earlier one has
        // failed.
        return i_Condition;
    }

    /// An accessor's elements, for the part that names it; the numbers that they lack come from the blank.
    template <typename Element = Vector4>
    std::vector<Element> read(int i_Accessor, std::string_view i_Part, const Element& i_Blank = Vector4(1.0f))
    {
        if (!require(Has(m_Model.accessors, i_Accessor), "{} names accessors[{}], which is missing", i_Part,
                     i_Accessor))
            return {};
        const tinygltf::Accessor& accessor = m_Model.accessors[i_Accessor];
        const size_t parts = PartsOf(accessor);
        // An element must hold all the numbers of its source, or the copy below would run past it.
        // Four floats fit a Vector4; a matrix of 16 doesn't.
        if (!require(parts * sizeof(float) <= sizeof(Element),
                     "{} is accessors[{}], whose elements have more numbers than it takes", i_Part, i_Accessor))
            return {};
        const std::vector<float> numbers = ReadAccessor(m_Model, accessor);
        // Later steps cast such numbers to integers, which is undefined for a NaN or an infinity.
        if (!require(std::ranges::all_of(numbers, [](float i_Number) { return std::isfinite(i_Number); }),
                     "accessors[{}] holds a number that isn't finite", i_Accessor))
            return {};
        // Each element starts as the blank, and only the stored parts are overwritten, so a colour
        // of three numbers gets an alpha of 1.
        std::vector<Element> elements(accessor.count, i_Blank);
        for (size_t i = 0; i < elements.size(); ++i)
            std::copy_n(&numbers[i * parts], parts, glm::value_ptr(elements[i]));
        return elements;
    }

    GltfNode convertNode(size_t i_Index)
    {
        const tinygltf::Node& source = m_Model.nodes[i_Index];
        GltfNode node{.Name = source.name, .Children = source.children, .Mesh = source.mesh};
        require(node.Mesh == -1 || Has(m_Model.meshes, node.Mesh), "nodes[{}] names meshes[{}], which is missing",
                i_Index, node.Mesh);
        // tinygltf leaves these lists empty when the file lacks them, so their size tells whether
        // they were given. Skew and perspective have no place in a node and are dropped.
        if (source.matrix.size() == 16)
        {
            Vector3 skew;
            Vector4 perspective;
            glm::decompose(Matrix4(glm::make_mat4(source.matrix.data())), node.Scale, node.Rotation, node.Position,
                           skew, perspective);
        }
        if (source.translation.size() == 3)
            node.Position = glm::make_vec3(source.translation.data());
        // The file stores x, y, z, w, and glm's constructor takes w first.
        if (const std::vector<double>& parts = source.rotation; parts.size() == 4)
            node.Rotation = glm::dquat(parts[3], parts[0], parts[1], parts[2]);
        if (source.scale.size() == 3)
            node.Scale = glm::make_vec3(source.scale.data());
        ReadLighter(source, node);
        // An infinity or a NaN in any of the three spoils the sum, so a single test covers them.
        // Doubles keep two large but finite floats, such as 3e38 each, from overflowing when
        // added.
        const glm::dvec3 sum = glm::dvec3(node.Position) + glm::dvec3(node.Scale) + double(glm::length(node.Rotation));
        require(std::isfinite(glm::length(sum)), "the pose of nodes[{}] isn't finite", i_Index);
        // The scale needs no change: a mirror on both sides of a scaling along the axes cancels
        // out.
        node.Position *= MirrorPoint;
        node.Rotation = Normalized(Quaternion(node.Rotation.w, node.Rotation.x, -node.Rotation.y, -node.Rotation.z));
        return node;
    }

    /// The roots of the scene that is drawn. Nodes in no scene are not drawn, as the format intends: a lighter version
    /// is such a node.
    void findRoots(GltfDocument& io_Document) const
    {
        // The named scene, or else the first, or -1 when the file has none.
        const int scene = m_Model.defaultScene != -1 ? m_Model.defaultScene : m_Model.scenes.empty() ? -1 : 0;
        // Without any scene each node counts as drawn, so every parentless node becomes a root.
        std::vector<bool> isInScene(io_Document.Nodes.size(), scene == -1);
        if (scene != -1)
            for (const int node : m_Model.scenes[scene].nodes)
                isInScene[node] = true;
        // Goes by index, so the roots come in the order of the nodes and not in that of the
        // scene's list.
        for (int node = 0; Has(io_Document.Nodes, node); ++node)
            if (io_Document.Nodes[node].Parent == -1 && isInScene[node])
                io_Document.Roots.push_back(node);
        if (m_Model.scenes.size() > 1)
            io_Document.Warnings.push_back(
                fmt::format("only scenes[{}] of its {} scenes is drawn", scene, m_Model.scenes.size()));
    }

    /// Each node has one parent at most; a loop, or nesting too deep, is found in one pass over the nodes.
    void linkParents(std::vector<GltfNode>& o_Nodes)
    {
        for (int parent = 0; Has(o_Nodes, parent); ++parent)
            for (const int child : o_Nodes[parent].Children)
            {
                // A parent that is already set means that two nodes claim this child, or that one
                // names it twice.
                if (!require(Has(o_Nodes, child) && child != parent && o_Nodes[child].Parent == -1,
                             "the nodes don't form a tree: nodes[{}] names nodes[{}] as a child", parent, child))
                    return;
                o_Nodes[child].Parent = parent;
            }

        // An entry is one of these two marks or, once known, the node's depth, with 0 for a root.
        constexpr int Unknown = -1;
        constexpr int Visiting = -2;
        std::vector<int> depths(o_Nodes.size(), Unknown);
        std::vector<int> path;
        for (int node = 0; Has(o_Nodes, node); ++node)
        {
            // Climbs from the node to the first ancestor already marked, or past the root, and
            // notes the way. Since marked nodes aren't climbed again, the whole pass stays linear.
            for (int at = node; at != -1 && depths[at] == Unknown; at = o_Nodes[at].Parent)
            {
                depths[at] = Visiting;
                path.push_back(at);
            }
            // The node at which the climb stopped, or -1 above a root.
            const int top = o_Nodes[path.empty() ? node : path.back()].Parent;
            // Earlier climbs have turned all their marks into depths, so a Visiting node here
            // belongs to this climb, which has come back onto its own path. Nodes 0 and 1 that
            // name each other end like this.
            if (!require(top == -1 || depths[top] != Visiting,
                         "the nodes don't form a tree: nodes[{}] is among its own ancestors", top))
                return;
            // Unwinds from the uppermost node down. For a path of 7, 4, 2 below a node of depth 0,
            // node 2 gets 1, node 4 gets 2 and node 7 gets 3.
            for (int depth = top == -1 ? 0 : depths[top] + 1; !path.empty(); path.pop_back())
                depths[path.back()] = depth++;
            // Depths start at 0, so exactly MostNesting levels are allowed.
            if (!require(depths[node] < GltfDocument::MostNesting, "its nodes are nested more than {} deep",
                         GltfDocument::MostNesting))
                return;
        }
    }

    static GltfMaterial convertMaterial(const tinygltf::Material& i_Material)
    {
        const std::vector<double>& factor = i_Material.pbrMetallicRoughness.baseColorFactor;
        return {.Name = i_Material.name,
                .BaseColor = factor.size() == 4 ? ToSrgb(glm::make_vec4(factor.data())) : Color::White,
                .IsBlended = i_Material.alphaMode == "BLEND",
                .IsDoubleSided = i_Material.doubleSided};
    }

    GltfMesh convertMesh(int i_Mesh, std::vector<std::string>& o_Warnings)
    {
        // Where several nodes show one mesh, the skin of the first is the one that counts.
        const tinygltf::Node* user = m_FirstUsers[i_Mesh] == -1 ? nullptr : &m_Model.nodes[m_FirstUsers[i_Mesh]];
        GltfMesh mesh{.Name = m_Model.meshes[i_Mesh].name};
        if (mesh.Name.empty() && user)
            mesh.Name = user->name;
        const std::vector<tinygltf::Primitive>& primitives = m_Model.meshes[i_Mesh].primitives;
        for (size_t i = 0; i < primitives.size(); ++i)
        {
            const tinygltf::Primitive& primitive = primitives[i];
            const std::string part = fmt::format("meshes[{}].primitives[{}]", i_Mesh, i);
            // Three corners make one triangle in every triangle mode, so this asks only about the
            // mode.
            if (TriangleCount(primitive.mode, 3) == 0)
            {
                o_Warnings.push_back(fmt::format("{} has {}, which are left out: only triangles are drawn",
                                                 GltfLabel("meshes", "mesh", mesh.Name, i_Mesh),
                                                 ModeName(primitive.mode)));
                continue;
            }
            require(primitive.material == -1 || Has(m_Model.materials, primitive.material),
                    "{} names materials[{}], which is missing", part, primitive.material);
            // One material goes in for each primitive that is kept, and appendPrimitive adds one
            // submesh, so that both lists share their indices.
            mesh.Materials.push_back(primitive.material);
            appendPrimitive(primitive, part, mesh.Data);
        }
        // Waits for all primitives, since the skin is checked against the joints of the whole
        // mesh.
        if (user && user->skin != -1)
            attachSkin(m_FirstUsers[i_Mesh], i_Mesh, mesh.Data);
        return mesh;
    }

    /// Counts a primitive against the budget before any of it is read.
    bool withinBudget(const tinygltf::Primitive& i_Primitive)
    {
        // A missing accessor counts as nothing here; read() reports it later.
        const auto count = [&](int i_Accessor) -> size_t {
            return Has(m_Model.accessors, i_Accessor) ? m_Model.accessors[i_Accessor].count : 0;
        };
        // Throws if there is no POSITION, so the caller has to check for one first.
        const size_t vertices = count(i_Primitive.attributes.at("POSITION"));
        // The totals run over the whole model. Primitives that share an accessor count it each
        // time, as its vertices are copied each time.
        m_Vertices += vertices;
        m_Triangles +=
            TriangleCount(i_Primitive.mode, i_Primitive.indices == -1 ? vertices : count(i_Primitive.indices));
        return require(m_Vertices <= GltfDocument::MostVertices, "it has more than {} vertices",
                       GltfDocument::MostVertices) &&
               require(m_Triangles <= GltfDocument::MostTriangles, "it has more than {} triangles",
                       GltfDocument::MostTriangles);
    }

    /// Appends one vertex attribute, with the filler for the vertices of primitives that lack it.
    template <typename Value, typename Converter>
    void appendAttribute(const tinygltf::Primitive& i_Primitive, std::string_view i_Part, const char* i_Name,
                         const MeshData& i_Mesh, size_t i_FirstVertex, std::vector<Value>& o_Values,
                         const Value& i_Filler, Converter i_Convert)
    {
        // Keeps each attribute either empty or as long as the positions. If a first primitive of 4
        // vertices has no colours and a second of 3 has them, 4 fillers go in before the 3
        // colours. An attribute that no primitive has stays empty.
        if (const auto found = i_Primitive.attributes.find(i_Name); found != i_Primitive.attributes.end())
        {
            o_Values.resize(i_FirstVertex, i_Filler);
            const std::string part = fmt::format("{}.attributes.{}", i_Part, i_Name);
            // Lengths are compared before an attribute is read, so that a long one costs nothing.
            const size_t vertices = i_Mesh.Positions.size() - i_FirstVertex;
            // POSITION is left out of the comparison because it is what sets the number of
            // vertices.
            if (std::string_view(i_Name) != "POSITION" && Has(m_Model.accessors, found->second) &&
                !require(m_Model.accessors[found->second].count == vertices, "{} has {} elements, and its POSITION {}",
                         part, m_Model.accessors[found->second].count, vertices))
                return;
            for (const Vector4& element : read(found->second, part))
                o_Values.push_back(i_Convert(element));
        }
        else if (!o_Values.empty())
            o_Values.resize(i_Mesh.Positions.size(), i_Filler);
    }

    void appendPrimitive(const tinygltf::Primitive& i_Primitive, const std::string& i_Part, MeshData& o_Mesh)
    {
        // The order matters: withinBudget looks POSITION up without checking that it is there.
        if (!require(i_Primitive.attributes.contains("POSITION"), "{} has no POSITION", i_Part) ||
            !withinBudget(i_Primitive))
            return;
        // Taken before anything is appended; this primitive's vertices begin here.
        const size_t first = o_Mesh.Positions.size();
        const auto append = [&](const char* i_Name, auto& o_Values, auto i_Filler, auto i_Convert) {
            appendAttribute(i_Primitive, i_Part, i_Name, o_Mesh, first, o_Values, i_Filler, i_Convert);
        };
        const auto mirror = [](const Vector4& i_Point) { return Vector3(i_Point) * MirrorPoint; };
        // Must be the first, as the other attributes are measured against the positions that it
        // adds.
        append("POSITION", o_Mesh.Positions, Zero, mirror);
        append("NORMAL", o_Mesh.Normals, Up, mirror);
        append("COLOR_0", o_Mesh.Colors, glm::u8vec4(255),
               [](const Vector4& i_Rgba) { return ToSrgb(i_Rgba).Bytes(); });
        // glTF counts v from the top of the image, so a v of 0.25 becomes 0.75.
        append("TEXCOORD_0", o_Mesh.UVs, Vector2(0.0f),
               [](const Vector4& i_UV) { return Vector2(i_UV.x, 1 - i_UV.y); });
        // The clamp keeps the cast to a byte defined for larger numbers.
        append("JOINTS_0", o_Mesh.Joints, glm::u8vec4(0),
               [](const Vector4& i_Joints) { return glm::u8vec4(glm::clamp(i_Joints, 0.0f, 255.0f)); });
        // With these fillers, a vertex without joints and weights follows bone 0 alone.
        append("WEIGHTS_0", o_Mesh.Weights, Vector4(1.0f, 0.0f, 0.0f, 0.0f), std::identity());
        appendTriangles(i_Primitive.indices, i_Part, i_Primitive.mode, static_cast<uint32_t>(first), o_Mesh);
    }

    void appendTriangles(int i_Accessor, const std::string& i_Part, int i_Mode, uint32_t i_FirstVertex,
                         MeshData& o_Mesh)
    {
        // Indices count from the primitive's own first vertex and are shifted into the shared
        // list: in a primitive that starts at vertex 100, index 5 becomes 105.
        const size_t vertexCount = o_Mesh.Positions.size() - i_FirstVertex;
        std::vector<uint32_t> indices;
        if (i_Accessor == -1)
        {
            // Without indices the vertices themselves are the corners, in their order.
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), i_FirstVertex);
        }
        else
            for (const Vector4& index : read(i_Accessor, i_Part + ".indices"))
                if (require(index.x >= 0.0f && index.x < static_cast<float>(vertexCount),
                            "{}.indices name vertex {}, and it has {}", i_Part, index.x, vertexCount))
                    indices.push_back(i_FirstVertex + static_cast<uint32_t>(index.x));
        // A list's last triangle, or a strip or a fan of fewer than three corners, would be dropped in silence.
        require(i_Mode == TINYGLTF_MODE_TRIANGLES ? indices.size() % 3 == 0 : indices.size() >= 3,
                "{} has {} corners, which make no whole {}", i_Part, indices.size(),
                i_Mode == TINYGLTF_MODE_TRIANGLES ? "triangles" : "strip or fan");
        indices = AsTriangleList(i_Mode, std::move(indices));

        const auto firstIndex = static_cast<uint32_t>(o_Mesh.Indices.size());
        // Mirroring x reverses the way a triangle turns, so its last two corners are swapped: (0,
        // 1, 2) is stored as (0, 2, 1).
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            o_Mesh.Indices.insert(o_Mesh.Indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
        o_Mesh.Submeshes.push_back({firstIndex, static_cast<uint32_t>(o_Mesh.Indices.size()) - firstIndex});
    }

    void attachSkin(int i_Node, int i_Mesh, MeshData& o_Mesh)
    {
        const int index = m_Model.nodes[i_Node].skin;
        if (!require(Has(m_Model.skins, index), "nodes[{}] names skins[{}], which is missing", i_Node, index))
            return;
        const tinygltf::Skin& skin = m_Model.skins[index];
        // Kept in the skin's order, because a vertex's joint is an index into the names and the
        // bind poses alike.
        for (const int joint : skin.joints)
            if (require(Has(m_Model.nodes, joint), "skins[{}] names nodes[{}] as a bone, which is missing", index,
                        joint))
                o_Mesh.BoneNames.push_back(m_Model.nodes[joint].name);

        // A skin without matrices has the identity for each bone, as glTF defines it.
        o_Mesh.BindPoses =
            skin.inverseBindMatrices == -1
                ? std::vector(skin.joints.size(), Matrix4(1.0f))
                : read(skin.inverseBindMatrices, fmt::format("skins[{}].inverseBindMatrices", index), Matrix4(1.0f));
        // The mirror is its own inverse, so putting it on both sides restates the matrix between
        // mirrored spaces: a translation of (2, 0, 0) becomes (-2, 0, 0).
        const Matrix4 mirror = ComposeMatrix(Zero, Identity, MirrorPoint);
        for (Matrix4& pose : o_Mesh.BindPoses)
            pose = mirror * pose * mirror;

        // The largest of the four decides, whatever its weight, so even an unused slot must name a
        // bone of the skin.
        const auto namesBones = [&](glm::u8vec4 i_Joints) {
            return std::max({i_Joints.x, i_Joints.y, i_Joints.z, i_Joints.w}) < skin.joints.size();
        };
        require(o_Mesh.BindPoses.size() == skin.joints.size() && !o_Mesh.Joints.empty() && !o_Mesh.Weights.empty() &&
                    std::ranges::all_of(o_Mesh.Joints, namesBones),
                "skins[{}] doesn't match meshes[{}]: their bones, bind poses, joints and weights differ", index,
                i_Mesh);
    }

    GltfAnimation convertAnimation(size_t i_Index, std::vector<std::string>& o_Warnings)
    {
        const tinygltf::Animation& source = m_Model.animations[i_Index];
        GltfAnimation animation{.Name = source.name};
        for (const std::string& key : source.extras.Keys())
        {
            const tinygltf::Value& value = source.extras.Get(key);
            // Extras are kept as floats, a bool as 1 or 0. Texts, lists and objects are left out.
            if (value.IsBool())
                animation.Extras[key] = value.Get<bool>() ? 1.0f : 0.0f;
            else if (value.IsNumber())
                animation.Extras[key] = static_cast<float>(value.GetNumberAsDouble());
        }
        for (size_t i = 0; i < source.channels.size(); ++i)
        {
            const tinygltf::AnimationChannel& channel = source.channels[i];
            const std::string part = fmt::format("animations[{}].channels[{}]", i_Index, i);
            // Morph target channels are passed over before their sampler and node are looked at.
            // They give one warning for the animation, however many there are.
            if (channel.target_path != "weights" &&
                require(Has(source.samplers, channel.sampler) && Has(m_Model.nodes, channel.target_node),
                        "{} names a sampler or a node that is missing", part))
                animation.Channels.push_back(convertChannel(channel, part, source.samplers[channel.sampler]));
        }
        if (std::ranges::find(source.channels, "weights", &tinygltf::AnimationChannel::target_path) !=
            source.channels.end())
            o_Warnings.push_back(fmt::format("{} moves morph targets (shape keys), which aren't played",
                                             GltfLabel("animations", "animation", source.name, i_Index)));
        return animation;
    }

    GltfChannel convertChannel(const tinygltf::AnimationChannel& i_Channel, const std::string& i_Part,
                               const tinygltf::AnimationSampler& i_Keys)
    {
        GltfChannel channel{.Node = i_Channel.target_node, .IsStepped = i_Keys.interpolation == "STEP"};
        // Counted over all animations and before the keys are read. Channels that share their
        // times count them each time, as each gets its own copy.
        m_Keys += Has(m_Model.accessors, i_Keys.input) ? m_Model.accessors[i_Keys.input].count : 0;
        if (!require(m_Keys <= GltfDocument::MostKeys, "it has more than {} animation keys", GltfDocument::MostKeys))
            return channel;
        // Any path but rotation and scale is mirrored like a point and keeps the property of a new
        // channel.
        Vector4 mirror(MirrorPoint, 0.0f);
        if (i_Channel.target_path == "rotation")
        {
            channel.Property = GltfChannel::eProperty::Rotation;
            mirror = MirrorRotation;
        }
        else if (i_Channel.target_path == "scale")
        {
            channel.Property = GltfChannel::eProperty::Scale;
            // Scales stay as they are, just as in convertNode.
            mirror = Vector4(One, 0.0f);
        }

        for (const Vector4& time : read(i_Keys.input, i_Part + "'s input"))
            channel.Times.push_back(time.x);
        // A spline stores each key between its two tangents.
        const size_t step = i_Keys.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vector4> values = read(i_Keys.output, i_Part + "'s output");
        // With a spline this starts at 1 and takes entries 1, 4, 7, leaving the tangents out;
        // otherwise it starts at 0 and takes each one.
        for (size_t i = step / 2; i < values.size(); i += step)
            channel.Values.push_back(values[i] * mirror);
        // Equal neighbouring times pass; only a falling one is refused.
        require(channel.Times.size() == channel.Values.size() && std::ranges::is_sorted(channel.Times),
                "{} has {} times and {} keys, or times that fall", i_Part, channel.Times.size(), channel.Values.size());
        return channel;
    }

    const tinygltf::Model& m_Model;
    std::string& m_Problem;
    std::vector<int> m_FirstUsers; ///< For each mesh, the first node that shows it, or -1.
    size_t m_Vertices = 0;         ///< Of the primitives counted so far.
    size_t m_Triangles = 0;
    // Of the channels counted so far, over all animations.
    size_t m_Keys = 0;
};

}

std::optional<GltfDocument> GltfDocument::Read(std::string_view i_Bytes, std::string& o_Problem,
                                               const GltfNeighbour& i_Neighbour)
{
    o_Problem.clear();
    const std::optional<std::string_view> json = GltfJsonText(i_Bytes, o_Problem);
    if (!json)
        return std::nullopt;
    // The JSON is only a view into i_Bytes, which the parse below reads as well.
    if (o_Problem = GltfOutlineProblem(*json); !o_Problem.empty())
        return std::nullopt;
    tinygltf::Model model;
    if (!ParseGltf(i_Bytes, *json, i_Neighbour, model, o_Problem))
        return std::nullopt;
    // Has to come before the conversion, which reads accessors and the scene's nodes without
    // checking their ranges again.
    if (o_Problem = GltfContradiction(model); !o_Problem.empty())
        return std::nullopt;
    GltfDocument document = GltfConverter(model, o_Problem).Convert();
    // The converter gives a document either way, so an empty text is the only sign that it can be
    // used.
    return o_Problem.empty() ? std::optional(std::move(document)) : std::nullopt;
}

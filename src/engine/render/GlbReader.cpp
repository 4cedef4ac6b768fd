/*
 * Turns the bytes of a binary glTF file into a model of nodes, meshes and materials. The parsed
 * file is walked from the roots of its scene: materials are read first, and a mesh when the first
 * node that names it is reached. Vertex data and indices are read through a view that checks its
 * bounds once, when it is made. Space is mirrored along x, which has to happen alike to positions,
 * normals, rotations and the winding of triangles. Any broken rule throws, and the entry point
 * adds the file's name to the message.
 */
#include "engine/render/GlbReader.h"

#include <cstring>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace engine {
namespace {

// Roots are at depth 0, so a tree may have 64 levels. This bounds the recursion of ReadNode.
constexpr int deepestNode = 64;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// glTF's parser gives -1 for a reference that is left out, so a required one that is missing fails
// here too.
template <class T>
const T& Item(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "it refers to a part that is not there");
    return list[index];
}

// Numbers in the buffer may start at any byte, where reading through a cast pointer would be
// undefined.
template <class T>
T Unaligned(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Subtracting from 0 keeps a zero x at plain zero, where a minus sign would make it negative zero.
Vec3 Mirrored(Vec3 vector) {
    return {0 - vector.x, vector.y, vector.z};
}

// Alpha is a share and not a brightness, so it passes through unconverted.
Color FromLinear(Vec4 linear) {
    const Vec3 srgb = glm::convertLinearToSRGB(Vec3(linear));
    return {srgb.x, srgb.y, srgb.z, linear.w};
}

/// The elements of an accessor, known to lie inside their buffer.
class Elements {
public:
    // Keeps a pointer into the buffer of the parsed model, which must outlive this object.
    Elements(const tinygltf::Model& gltf, int index) {
        const tinygltf::Accessor& accessor = Item(gltf.accessors, index);
        const tinygltf::BufferView& view = Item(gltf.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = Item(gltf.buffers, view.buffer).data;
        type = accessor.componentType;
        normalized = accessor.normalized;
        width = tinygltf::GetNumComponentsInType(accessor.type);
        componentSize = tinygltf::GetComponentSizeInBytes(type);
        count = accessor.count;
        // The parser's helpers give a negative number for a kind they don't know, so this must
        // come before the sizes are multiplied as unsigned numbers. Four components are what a
        // Vec4 can hold.
        Require(width >= 1 && width <= 4 && componentSize > 0 && !accessor.sparse.isSparse,
                "an accessor is of an unsupported kind");

        const size_t elementSize = width * componentSize;
        // A stride of 0 means that the elements are packed without gaps.
        stride = view.byteStride ? view.byteStride : elementSize;
        // Subtracting, once the offset is known to fit, avoids a sum that could wrap around.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a view reaches past its buffer");
        // The last element needs only its own size and not a whole stride: 3 elements of 12 bytes
        // at a stride of 16 take 2 * 16 + 12 = 44 bytes. An empty accessor is refused, as count -
        // 1 would wrap.
        Require(count > 0 && count <= view.byteLength && accessor.byteOffset <= view.byteLength &&
                    accessor.byteOffset + (count - 1) * stride + elementSize <= view.byteLength,
                "an accessor reaches past its view");
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    size_t Count() const { return count; }

    /// Normalized integers are read as fractions, signed ones as the standard's quantized meshes have them, and other
    /// integers as they are. Components that the file leaves out are 1.
    Vec4 Vector(size_t index) const {
        Require(index < count, "an attribute is shorter than the positions");
        Vec4 vector(1);
        for (int i = 0; i < width; ++i) {
            const unsigned char* at = first + index * stride + i * componentSize;
            vector[i] = type == TINYGLTF_COMPONENT_TYPE_FLOAT ? Unaligned<float>(at) : Number(at);
            Require(std::isfinite(vector[i]), "a number is not finite");
        }
        return vector;
    }

    // Unlike Vector, this doesn't check the index: the caller must stay below Count().
    uint32_t Index(size_t index) const { return Integer(first + index * stride); }

private:
    // Signed and floating types throw, so a list of indices can't be made of them. Number deals
    // with the signed ones before it comes here.
    uint32_t Integer(const unsigned char* at) const {
        if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return *at;
        if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) return Unaligned<uint16_t>(at);
        Require(type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, "an accessor has an unsupported type of number");
        return Unaligned<uint32_t>(at);
    }

    float Number(const unsigned char* at) const {
        if (type == TINYGLTF_COMPONENT_TYPE_BYTE || type == TINYGLTF_COMPONENT_TYPE_SHORT) {
            const float value = type == TINYGLTF_COMPONENT_TYPE_BYTE ? Unaligned<int8_t>(at) : Unaligned<int16_t>(at);
            const float largest = type == TINYGLTF_COMPONENT_TYPE_BYTE ? INT8_MAX : INT16_MAX;
            // The lowest value lies just past -1, as -128 / 127 does, and is clamped.
            return normalized ? std::max(value / largest, -1.0f) : value;
        }
        const auto value = static_cast<float>(Integer(at));
        // The largest value is 255 for one byte and 65535 for two, so a byte of 51 gives 0.2. The
        // shift is done in 64 bits because four bytes shift by 32.
        return normalized ? value / static_cast<float>((uint64_t{1} << 8 * componentSize) - 1) : value;
    }

    const unsigned char* first;
    size_t count;
    size_t stride;
    int type;
    bool normalized;
    int width;
    int componentSize;
};

// Fills the model from one parsed file. It holds both by reference and is meant for a single Read.
class Reader {
public:
    Reader(const tinygltf::Model& gltf, Model& model)
        : gltf(gltf), model(model), meshes(gltf.meshes.size()), nodeIsUsed(gltf.nodes.size()) {}

    void Read() {
        // Primitives name materials by index, so the list must be complete, and in the file's
        // order, before any node is read.
        for (const tinygltf::Material& material : gltf.materials) materials.push_back(ReadMaterial(material));
        // Without a default scene the index is -1, and the first scene is taken. A file with no
        // scenes fails.
        const tinygltf::Scene& scene = Item(gltf.scenes, std::max(gltf.defaultScene, 0));
        for (int node : scene.nodes) model.nodes.push_back(ReadNode(node, 0));
    }

private:
    Handle<Material> ReadMaterial(const tinygltf::Material& source) {
        // A material found under this name among the resources is used in place of the file's own,
        // whose factors are then ignored. It isn't added to the model's materials.
        if (Handle<Material> shared = Resources::TryLoad<Material>(source.name)) return shared;

        const tinygltf::PbrMetallicRoughness& factors = source.pbrMetallicRoughness;
        // The model owns the material through a pointer, so the handle returned below stays good
        // when the list grows.
        Material& material = *model.materials.emplace_back(std::make_unique<Material>());
        if (factors.baseColorFactor.size() == 4) {
            material.color = FromLinear(glm::make_vec4(factors.baseColorFactor.data()));
        }
        if (source.emissiveFactor.size() == 3) {
            material.emission = FromLinear({glm::make_vec3(source.emissiveFactor.data()), 1});
        }
        material.metallic = Clamp01(static_cast<float>(factors.metallicFactor));
        // Roughness 0.3 gives smoothness 0.7 and the glossy shader; roughness 1 gives 0 and the
        // matte one.
        material.smoothness = Clamp01(1 - static_cast<float>(factors.roughnessFactor));
        material.shader = material.smoothness > 0 ? Shader::Glossy : Shader::Matte;
        // Masked materials blend too, since only "OPAQUE" counts as opaque.
        material.blend = source.alphaMode == "OPAQUE" ? BlendMode::Opaque : BlendMode::Alpha;
        material.doubleSided = source.doubleSided;
        return &material;
    }

    Model::Node ReadNode(int index, int depth) {
        const tinygltf::Node& source = Item(gltf.nodes, index);
        // The node is marked before its children are read, so a cycle, or a child with two
        // parents, meets the mark and fails.
        Require(!nodeIsUsed[index] && depth < deepestNode, "its nodes are not a tree");
        nodeIsUsed[index] = true;

        Model::Node node;
        node.name = source.name;
        ReadPose(source, node);
        if (source.mesh >= 0) {
            const tinygltf::Mesh& mesh = Item(gltf.meshes, source.mesh);
            // Nodes that name the same mesh share one handle. The mesh takes the name of the first
            // of them, not its own.
            if (!meshes[source.mesh]) meshes[source.mesh] = ReadMesh(mesh, source.name);
            node.mesh = meshes[source.mesh];
        }
        for (int child : source.children) node.children.push_back(ReadNode(child, depth + 1));
        return node;
    }

    static void ReadPose(const tinygltf::Node& source, Model::Node& node) {
        Vec3 position;
        Quat turn;
        if (source.matrix.size() == 16) {
            const Mat4 matrix = glm::make_mat4(source.matrix.data());
            position = matrix[3];
            node.scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
            // Lengths are never negative, so a matrix that mirrors would lose its flip. It is put
            // on x because the turn is taken from the z and y columns alone.
            if (glm::determinant(matrix) < 0) node.scale.x = -node.scale.x;
            turn = LookRotation(matrix[2], matrix[1]);
        }
        // Separate parts, where the file has them, replace what the matrix gave.
        if (source.translation.size() == 3) position = glm::make_vec3(source.translation.data());
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        if (source.rotation.size() == 4) {
            const Vec4 xyzw = glm::make_vec4(source.rotation.data());
            // glTF stores w last, while this constructor takes it first.
            turn = Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
        }
        node.position = Mirrored(position);
        // A mirror along x keeps turns about x and reverses those about y and z. Scale is the same
        // on both sides.
        node.rotation = Quat(turn.w, turn.x, -turn.y, -turn.z);
    }

    // Joins the primitives into one geometry, with a submesh for each that records its first
    // index, its number of indices and its material, null if it names none.
    Handle<Mesh> ReadMesh(const tinygltf::Mesh& source, const std::string& name) {
        Geometry whole;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            const Geometry part = ReadPrimitive(primitive);
            whole.submeshes.push_back({static_cast<uint32_t>(whole.indices.size()),
                                       static_cast<uint32_t>(part.indices.size()),
                                       primitive.material < 0 ? nullptr : Item(materials, primitive.material)});
            // Taken before the part's vertices are appended. After a first part of 24 vertices,
            // index 0 of the second becomes 24.
            const auto firstVertex = static_cast<uint32_t>(whole.vertices.size());
            for (uint32_t index : part.indices) whole.indices.push_back(firstVertex + index);
            whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
        }
        return model.meshes.emplace_back(std::make_unique<Mesh>(std::move(whole), name)).get();
    }

    Geometry ReadPrimitive(const tinygltf::Primitive& source) const {
        Require(source.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto attribute = [&](const char* name) -> std::optional<Elements> {
            const auto found = source.attributes.find(name);
            if (found == source.attributes.end()) return std::nullopt;
            return Elements(gltf, found->second);
        };
        const auto positions = attribute("POSITION");
        const auto normals = attribute("NORMAL");
        const auto uvs = attribute(source.attributes.contains(std::string(decalCoordinates)) ? decalCoordinates.data()
                                                                                             : "TEXCOORD_0");
        const auto colors = attribute("COLOR_0");
        Require(positions.has_value(), "a primitive has no positions");

        Geometry part;
        // The positions set the number of vertices. A shorter attribute throws in Vector, and the
        // surplus of a longer one is ignored.
        part.vertices.resize(positions->Count());
        for (size_t i = 0; i < part.vertices.size(); ++i) {
            MeshVertex& vertex = part.vertices[i];
            vertex.position = Mirrored(positions->Vector(i));
            if (normals) vertex.normal = Mirrored(normals->Vector(i));
            if (uvs) vertex.uv = uvs->Vector(i);
            if (colors) vertex.color = Color32::From(FromLinear(colors->Vector(i)));
        }
        part.indices = ReadIndices(source, part.vertices.size());
        // This needs the indices, and comes after both the mirror and the swap of the winding, so
        // that the normals fit the finished triangles.
        if (!normals) part.RecalculateNormals();
        return part;
    }

    // Without a list of indices, the vertices form triangles in the order they stand: 0, 1, 2,
    // then 3, 4, 5.
    std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& source, size_t vertexCount) const {
        std::optional<Elements> listed;
        if (source.indices >= 0) listed.emplace(gltf, source.indices);
        std::vector<uint32_t> indices(listed ? listed->Count() : vertexCount);
        Require(indices.size() % 3 == 0, "a triangle is not whole");
        for (uint32_t i = 0; i < indices.size(); ++i) {
            indices[i] = listed ? listed->Index(i) : i;
            Require(indices[i] < vertexCount, "a triangle names a vertex that is not there");
        }
        // The mirror has turned the triangles inside out.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    const tinygltf::Model& gltf;
    Model& model;
    std::vector<Handle<Material>> materials;
    // By the file's index of the mesh, and null until a node first needs it.
    std::vector<Handle<Mesh>> meshes;
    std::vector<bool> nodeIsUsed;
};

tinygltf::Model Parse(const std::string& bytes) {
    constexpr size_t lengthOffset = 8;
    constexpr size_t headerSize = 20;
    // The size is checked first, so that the length can be read from the header below.
    Require(bytes.size() >= headerSize && bytes.starts_with("glTF"), "not a binary glTF file");
    Require(Unaligned<uint32_t>(&bytes[lengthOffset]) <= bytes.size(), "the file is cut short");

    tinygltf::TinyGLTF parser;
    // Pictures are not decoded: the loader reports success and does nothing, and no material here
    // reads a texture.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const bool parsed =
        parser.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned>(bytes.size()));
    // Only the first line of the parser's message is kept. The temporary string lives until the
    // call ends, by when the exception has copied it.
    Require(parsed, error.substr(0, error.find('\n')).c_str());
    return gltf;
}

}  // namespace

// When reading fails, the half-filled model is destroyed as the exception leaves.
std::unique_ptr<Model> ReadGlb(const std::string& bytes, const std::string& file) {
    auto model = std::make_unique<Model>();
    try {
        const tinygltf::Model gltf = Parse(bytes);
        Reader(gltf, *model).Read();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
    return model;
}

}  // namespace engine

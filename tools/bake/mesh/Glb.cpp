#include "bake/mesh/Glb.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include <tiny_gltf.h>

#include "engine/render/GlbReader.h"

namespace bake {
namespace {

float ToLinear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

Vec3 Mirrored(Vec3 vector) {
    return {0 - vector.x, vector.y, vector.z};
}

/// The triangles of one material in the file's conventions, with equal corners joined.
class Slot {
public:
    /// Leaves out a triangle that the joining folds flat: corners closer than the file's precision become one, and a
    /// triangle that names a corner twice draws nothing but is a fault of the file all the same.
    void Add(const Triangle& triangle) {
        // The file winds its triangles the other way, as x is mirrored.
        const std::array corners = {&triangle.corners[0], &triangle.corners[2], &triangle.corners[1]};
        std::array<Key, 3> keys;
        std::ranges::transform(corners, keys.begin(), [](const Vertex* corner) { return KeyOf(*corner); });
        if (keys[0] == keys[1] || keys[1] == keys[2] || keys[2] == keys[0]) return;
        for (size_t i = 0; i < keys.size(); ++i) indices.push_back(Index(keys[i], *corners[i]));
    }

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<engine::Vec4> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

private:
    using Key = std::array<long, 12>;

    static Key KeyOf(const Vertex& vertex) {
        const auto& [p, n, c, uv] = vertex;
        const auto fine = [](float value) { return std::lround(value * 8192); };
        const auto coarse = [](float value) { return std::lround(value * 255); };
        return {fine(p.x),   fine(p.y),   fine(p.z),   coarse(n.x), coarse(n.y), coarse(n.z),
                coarse(c.r), coarse(c.g), coarse(c.b), coarse(c.a), fine(uv.x),  fine(uv.y)};
    }

    uint32_t Index(const Key& key, const Vertex& vertex) {
        const auto [entry, isNew] = known.try_emplace(key, positions.size());
        if (!isNew) return entry->second;
        const auto& [p, n, c, uv] = vertex;
        positions.push_back(Mirrored(p));
        normals.push_back(Mirrored(n));
        colors.emplace_back(ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a);
        uvs.push_back(uv);
        return entry->second;
    }

    std::map<Key, uint32_t> known;
};

/// Every view starts on a word: no component is wider than 4 bytes, and the standard wants each read aligned to
/// its component's size, and each vertex attribute to 4 bytes.
void PadToWord(std::vector<unsigned char>& data) {
    constexpr size_t word = 4;
    data.resize((data.size() + word - 1) / word * word, 0);
}

class Writer {
public:
    std::string Encode(const Model& model) {
        file.asset.version = "2.0";
        file.asset.generator = "tarnline-bake";
        file.defaultScene = 0;
        file.scenes.emplace_back();
        for (const Node& node : model.nodes) file.scenes[0].nodes.push_back(AddNode(node));
        // The binary chunk is padded to a word as well, and the buffer then says the length that the chunk has.
        if (!file.buffers.empty()) PadToWord(file.buffers[0].data);
        std::ostringstream bytes;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true)) {
            throw std::runtime_error("the model cannot be encoded");
        }
        return bytes.str();
    }

private:
    template <class T>
    static int Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return static_cast<int>(list.size()) - 1;
    }

    int AddNode(const Node& node) {
        tinygltf::Node out;
        out.name = node.name;
        const Vec3 position = Mirrored(node.position);
        const engine::Quat turn = engine::FromEuler(node.rotation);
        out.translation = {position.x, position.y, position.z};
        out.rotation = {turn.x, -turn.y, -turn.z, turn.w};
        out.scale = {node.scale.x, node.scale.y, node.scale.z};
        if (!node.mesh.triangles.empty()) out.mesh = AddMesh(node);
        for (const Node& child : node.children) out.children.push_back(AddNode(child));
        return Push(file.nodes, std::move(out));
    }

    int AddMesh(const Node& node) {
        tinygltf::Mesh out;
        out.name = node.name;
        for (const std::string& material : node.mesh.Materials()) {
            Slot slot;
            for (const Triangle& triangle : node.mesh.triangles) {
                if (triangle.material == material) slot.Add(triangle);
            }
            if (!slot.indices.empty()) out.primitives.push_back(AddPrimitive(slot, material));
        }
        if (out.primitives.empty()) return -1;
        return Push(file.meshes, std::move(out));
    }

    tinygltf::Primitive AddPrimitive(const Slot& slot, const std::string& material) {
        tinygltf::Primitive out;
        out.mode = TINYGLTF_MODE_TRIANGLES;
        out.material = MaterialIndex(material);
        out.indices = AddIndices(slot.indices, slot.positions.size());
        out.attributes["POSITION"] = AddAccessor(slot.positions, TINYGLTF_TYPE_VEC3);
        engine::Bounds bounds;
        for (Vec3 position : slot.positions) bounds.Include(position);
        file.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        file.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
        out.attributes["NORMAL"] = AddNormals(slot.normals);
        out.attributes["COLOR_0"] = AddColors(slot.colors);
        // Where the decal lies on the paint. The game lays the decal on at run time, so the file's material has no
        // texture: as texture coordinates, the standard would take them for unused.
        if (std::ranges::any_of(slot.uvs, [](Vec2 uv) { return uv != Vec2(0); })) {
            out.attributes[std::string(engine::decalCoordinates)] = AddAccessor(slot.uvs, TINYGLTF_TYPE_VEC2);
        }
        return out;
    }

    /// Most slots have fewer corners than 16 bits count. The largest such value is left out, as the standard asks.
    int AddIndices(const std::vector<uint32_t>& indices, size_t vertexCount) {
        if (vertexCount >= std::numeric_limits<uint16_t>::max()) return AddAccessor(indices, TINYGLTF_TYPE_SCALAR);
        std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        return AddAccessor(shortIndices, TINYGLTF_TYPE_SCALAR);
    }

    /// Normals in 8 bits a component, as a normal map has them (off by half a degree at most), padded to 4 bytes as
    /// the standard's quantized meshes ask.
    int AddNormals(const std::vector<Vec3>& normals) {
        std::vector<std::array<int8_t, 4>> packed;
        for (Vec3 normal : normals) {
            const auto component = [](float value) {
                return static_cast<int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 127));
            };
            packed.push_back({component(normal.x), component(normal.y), component(normal.z), 0});
        }
        RequireQuantizedMeshes();
        const int accessor = AddAccessor(packed, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE);
        file.bufferViews.back().byteStride = sizeof packed[0];
        return accessor;
    }

    /// Linear colours in 16 bits a component: finer than the 8-bit sRGB that the engine keeps, even in the darks.
    int AddColors(const std::vector<engine::Vec4>& colors) {
        std::vector<std::array<uint16_t, 4>> packed;
        for (const engine::Vec4& color : colors) {
            const auto component = [](float value) {
                return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535));
            };
            packed.push_back({component(color.x), component(color.y), component(color.z), component(color.w)});
        }
        return AddAccessor(packed, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    void RequireQuantizedMeshes() {
        constexpr const char* extension = "KHR_mesh_quantization";
        if (std::ranges::find(file.extensionsRequired, extension) != file.extensionsRequired.end()) return;
        file.extensionsUsed.emplace_back(extension);
        file.extensionsRequired.emplace_back(extension);
    }

    /// Floats, indices, or packed integers of `componentType`, which are read as fractions.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = 0) {
        constexpr bool isIndex = std::is_integral_v<T>;
        if (file.buffers.empty()) file.buffers.emplace_back();
        std::vector<unsigned char>& data = file.buffers[0].data;
        PadToWord(data);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = isIndex ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Push(file.bufferViews, std::move(view));
        if (componentType != 0) {
            accessor.componentType = componentType;
            accessor.normalized = true;
        } else if constexpr (isIndex) {
            accessor.componentType =
                sizeof(T) == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        } else {
            accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        }
        accessor.count = values.size();
        accessor.type = type;
        return Push(file.accessors, std::move(accessor));
    }

    int MaterialIndex(const std::string& name) {
        const auto found = std::ranges::find(file.materials, name, &tinygltf::Material::name);
        if (found != file.materials.end()) return static_cast<int>(found - file.materials.begin());
        tinygltf::Material material;
        material.name = name;
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Push(file.materials, std::move(material));
    }

    tinygltf::Model file;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return Writer().Encode(model);
}

}  // namespace bake

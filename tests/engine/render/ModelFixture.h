#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

/// Binary glTF written by hand, so that the reader is checked against the standard and not against the bake.
///
/// "Card" is a square of side 2 that faces -z, with the material "card". It stands at x = -3 in the file's right-handed
/// space. Its child "Turned" has no mesh, and a quarter turn about y.
struct ModelFixture {
    std::string json = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Card", "mesh": 0, "translation": [-3, 0, 0], "children": [1]},
                  {"name": "Turned", "rotation": [0, 0.70710678, 0, 0.70710678]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 2}, "indices": 1, "material": 0}]}],
        "materials": [{"name": "card", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.216, 0, 1]}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"},
                      {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 48, "byteLength": 12},
                        {"buffer": 0, "byteOffset": 60, "byteLength": 16}],
        "buffers": [{"byteLength": 76}]})";
    std::array<float, 12> positions = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    std::array<uint16_t, 6> indices = {0, 1, 2, 0, 2, 3};
    std::array<uint8_t, 4> color = {255, 255, 255, 255};
    /// Bytes after the fixture's own, for views that a test adds.
    std::string more;

    std::string Encode() const {
        const auto bytes = [](const auto& value) {
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        const auto word = [&](size_t value) { return bytes(static_cast<uint32_t>(value)); };
        const std::string text = json + std::string(3 - (json.size() + 3) % 4, ' ');
        const std::string data =
            bytes(positions) + bytes(indices) + bytes(std::array{color, color, color, color}) + more;
        const std::string chunks = word(text.size()) + "JSON" + text + word(data.size()) + "BIN" + '\0' + data;
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }
};

}  // namespace engine

/*
 * Checks the .glb writer by reading its bytes in two ways. The JSON chunk is parsed directly for
 * layout and names, and ReadGlb loads the same bytes back as a model to show the vertices and
 * indices. The models are a few triangles made here, so the expected counts can be worked out by
 * hand.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/mesh/Glb.h"
#include "engine/render/GlbReader.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace bake {
namespace {

uint32_t WordAt(const std::string& bytes, size_t offset) {
    uint32_t word = 0;
    // Copied, because an offset need not be aligned for a uint32_t. The caller must leave four
    // bytes after it.
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

/// A triangle in the paint, with a decal across it.
Triangle Painted(Vec3 a, Vec3 b, Vec3 c) {
    Triangle triangle{{Vertex{a}, Vertex{b}, Vertex{c}}, "paint"};
    for (Vertex& corner : triangle.corners) corner.uv = Vec2(corner.position);
    return triangle;
}

/// Three materials of one triangle each, so that every view but the first follows one of an odd number of halves.
Model ThreeSlots() {
    Node node{.name = "Body"};
    for (const char* material : {"paint", "trim", "glow"}) {
        Triangle triangle = Painted({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
        triangle.material = material;
        node.mesh.triangles.push_back(triangle);
    }
    return {{node}};
}

/// Reading gives each slot its material, which needs an engine.
using GlbReading = engine::EngineTest;

TEST(Glb, EveryViewAndBothChunksStartOnAWord) {
    const std::string glb = EncodeGlb(ThreeSlots());
    // A .glb opens with a header of 12 bytes, then a chunk: its length at 12, its type at 16 and
    // its text from 20. The next chunk starts where that text ends.
    const uint32_t textLength = WordAt(glb, 12);
    const size_t binAt = 20 + textLength;
    ASSERT_EQ(WordAt(glb, binAt + 4), 0x004e4942u);
    const nlohmann::json file = nlohmann::json::parse(glb.substr(20, textLength));

    EXPECT_EQ(textLength % 4, 0u);
    EXPECT_EQ(WordAt(glb, binAt) % 4, 0u);
    EXPECT_EQ(file["buffers"][0]["byteLength"], WordAt(glb, binAt));
    EXPECT_EQ(file["bufferViews"].size(), 3 * 5u);
    // A view without a byteOffset starts at 0.
    for (const nlohmann::json& view : file["bufferViews"]) EXPECT_EQ(view.value("byteOffset", 0) % 4, 0) << view;
}

TEST_F(GlbReading, ATriangleThatTheJoiningFoldsIsLeftOutWithWhatOnlyItUsed) {
    // Two corners a tenth of the file's precision apart become one, though the triangle had an area.
    constexpr float apart = 1.0f / 81920;
    Node folded{.name = "Sliver"};
    folded.mesh.triangles.push_back(Painted({0, 0, 0}, {0, 1, 0}, {apart, 0, 0}));
    Node body{.name = "Body"};
    // Near 2 a float still tells corners 1/81920 apart, so the second triangle is folded by the
    // joining and not by the sum here.
    body.mesh.triangles = {Painted({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), Painted({2, 0, 0}, {2, 1, 0}, {2 + apart, 0, 0})};
    const std::string glb = EncodeGlb({{body, folded}});

    const nlohmann::json file = nlohmann::json::parse(glb.substr(20, WordAt(glb, 12)));
    EXPECT_EQ(file["meshes"].size(), 1u);
    // The node stays and loses its mesh, because its one triangle folded.
    EXPECT_FALSE(file["nodes"][1].contains("mesh"));
    const auto model = engine::ReadGlb(glb, "folded.glb");
    EXPECT_EQ(model->FindMesh("Body").Indices().size(), 3u);
    EXPECT_EQ(model->FindMesh("Body").Vertices().size(), 3u);
}

TEST_F(GlbReading, TheDecalsPlaceIsTheGamesOwnAttributeAndReadsBack) {
    const std::string glb = EncodeGlb(ThreeSlots());
    const nlohmann::json file = nlohmann::json::parse(glb.substr(20, WordAt(glb, 12)));
    const nlohmann::json& attributes = file["meshes"][0]["primitives"][0]["attributes"];
    EXPECT_TRUE(attributes.contains(engine::decalCoordinates));
    EXPECT_FALSE(attributes.contains("TEXCOORD_0"));

    const auto model = engine::ReadGlb(glb, "decal.glb");
    std::vector<Vec2> uvs;
    for (const engine::MeshVertex& vertex : model->FindMesh("Body").Vertices()) uvs.push_back(vertex.uv);
    // Painted takes uv from x and y. Turning v over on the way would give (1, 1) in place of (1,
    // 0).
    EXPECT_TRUE(std::ranges::find(uvs, Vec2(0, 1)) != uvs.end());
    EXPECT_TRUE(std::ranges::find(uvs, Vec2(1, 0)) != uvs.end());
}

}  // namespace
}  // namespace bake

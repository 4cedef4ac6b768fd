/*
 * Checks what the model reader and the content loader make of sound and of broken files. The
 * models are hand-written binary glTF: a test edits the fixture's JSON as text, may append bytes
 * for the views that it adds, then encodes the whole and either reads it directly or mounts it for
 * a scene to name. Broken input has to end in a ContentError whose message leads to the file or
 * name at fault. Where views are added, the lengths and offsets in the JSON must agree with the
 * appended bytes, or the model is refused before its values can be compared.
 */
#include "PictureTest.h"
#include "engine/render/GlbReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Loading = EngineTest;

TEST_F(Loading, AModelsNodesBecomeChildrenInTheEnginesSpace) {
    Mount("models/card.glb", ModelFixture().Encode());
    OpenScene("- {name: Thing, model: card}");
    const Handle<Transform> turned = Named("Thing")->transform->Find("Card/Turned");
    // The file has the card at x = -3 and the engine mirrors x, so it stands at 3. Turned has no
    // translation and inherits that place.
    EXPECT_EQ(turned->Position(), Vec3(3, 0, 0));
    // A quarter turn about y takes +z to +x in the file's space, and mirroring x makes that -x.
    EXPECT_NEAR(turned->Forward().x, -1, 1e-5f);
    // With no file of that name, the material is the model's own: a linear 0.216 is half of sRGB.
    EXPECT_NEAR(Named<MeshRenderer>("Card")->SharedMaterial()->color.g, 0.5f, 0.005f);
}

TEST_F(Loading, QuantizedNormalsAndColoursReadAsTheFractionsThatTheyStandFor) {
    ModelFixture model;
    const auto replace = [&](const std::string& from, const std::string& to) {
        // If the text is not found, find gives npos and replace throws out_of_range, so a pattern
        // that no longer fits the fixture fails the test instead of leaving the model unedited.
        model.json.replace(model.json.find(from), from.size(), to);
    };
    // Signed bytes padded to four, as the standard's quantized meshes have them, and colours in 16 bits.
    replace(R"("COLOR_0": 2})", R"("COLOR_0": 3, "NORMAL": 4})");
    replace(R"("type": "VEC4"}])", R"("type": "VEC4"},
        {"bufferView": 3, "componentType": 5123, "normalized": true, "count": 4, "type": "VEC4"},
        {"bufferView": 4, "componentType": 5120, "normalized": true, "count": 4, "type": "VEC3"}])");
    // The new views follow the fixture's 76 bytes: four colours of 8 bytes end at 108, and four
    // normals of 4 bytes end at 124, the buffer's new length. The stride is needed because three
    // signed bytes are only 3 of the 4 that each normal takes up.
    replace(R"("byteLength": 16}])", R"("byteLength": 16},
        {"buffer": 0, "byteOffset": 76, "byteLength": 32}, {"buffer": 0, "byteOffset": 108, "byteLength": 16,
         "byteStride": 4}])");
    replace(R"("byteLength": 76})", R"("byteLength": 124})");
    const std::array<uint16_t, 16> colors = {0, 65535, 0, 65535, 65535, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0, 0};
    const std::array<int8_t, 16> normals = {0, 0, -127, 0, 127, 0, 0, 0, 0, -128, 0, 0, 0, 64, 0, 0};
    model.more = std::string(reinterpret_cast<const char*>(colors.data()), sizeof colors) +
                 std::string(reinterpret_cast<const char*>(normals.data()), sizeof normals);

    const auto read = ReadGlb(model.Encode(), "quantized.glb");
    const std::span<const MeshVertex> vertices = read->FindMesh("Card").Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // The file's x is mirrored, and -128 is -1 as -127 is.
    EXPECT_EQ(vertices[0].normal, Vec3(0, 0, -1));
    EXPECT_EQ(vertices[1].normal, Vec3(-1, 0, 0));
    EXPECT_EQ(vertices[2].normal, Vec3(0, -1, 0));
    // The normal is not brought to length one: 64 / 127 stays about 0.504.
    EXPECT_NEAR(vertices[3].normal.y, 64 / 127.0f, 1e-6f);
    EXPECT_EQ(vertices[0].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(vertices[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(vertices[3].color.a, 0);
}

TEST_F(Loading, TheDecalsPlaceIsTheGamesOwnAttributeOrElseAnArtistsTextureCoordinates) {
    // The two sets differ at every vertex but the last, so reading the wrong attribute shows at
    // once.
    const std::array<float, 8> texture = {0, 0, 0, 1, 1, 1, 1, 0}, decal = {0.5f, 0, 0.5f, 0.25f, 1, 0.25f, 1, 0};
    const struct {
        const char* attributes;
        const std::array<float, 8>& read;
    } cases[] = {
        {R"("COLOR_0": 2, "TEXCOORD_0": 3})", texture},
        {R"("COLOR_0": 2, "TEXCOORD_0": 3, "_DECAL_UV": 4})", decal},
    };
    for (const auto& [attributes, read] : cases) {
        SCOPED_TRACE(attributes);
        ModelFixture model;
        const auto replace = [&](const std::string& from, const std::string& to) {
            model.json.replace(model.json.find(from), from.size(), to);
        };
        replace(R"("COLOR_0": 2})", attributes);
        replace(R"("type": "VEC4"}])", R"("type": "VEC4"},
            {"bufferView": 3, "componentType": 5126, "count": 4, "type": "VEC2"},
            {"bufferView": 4, "componentType": 5126, "count": 4, "type": "VEC2"}])");
        // Both cases carry both views, 76 + 32 + 32 = 140 bytes, and differ only in which
        // accessors the attributes name.
        replace(R"("byteLength": 16}])", R"("byteLength": 16},
            {"buffer": 0, "byteOffset": 76, "byteLength": 32}, {"buffer": 0, "byteOffset": 108, "byteLength": 32}])");
        replace(R"("byteLength": 76})", R"("byteLength": 140})");
        model.more = std::string(reinterpret_cast<const char*>(texture.data()), sizeof texture) +
                     std::string(reinterpret_cast<const char*>(decal.data()), sizeof decal);

        const auto loaded = ReadGlb(model.Encode(), "decal.glb");
        const std::span<const MeshVertex> vertices = loaded->FindMesh("Card").Vertices();
        ASSERT_EQ(vertices.size(), 4u);
        // The pairs are expected in the file's order and unflipped: vertex 1 is (0, 1) by the
        // texture coordinates and (0.5, 0.25) by the decal's own.
        for (size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(vertices[i].uv, Vec2(read[2 * i], read[2 * i + 1]));
    }
}

TEST_F(Loading, AModelThatContradictsItselfIsNamed) {
    // Each pair breaks one thing in an otherwise sound model. Five positions need 60 bytes of a
    // view of 48; three leave index 3 without a vertex. The huge count is 2^62 + 1, and times 12
    // bytes it wraps to 12 in 64 bits, so a size check that multiplies first would let it pass.
    // Five indices make no whole triangles, a view at 64 ends at 80 of 76 bytes, and a node that
    // is its own child would be walked for ever.
    const std::pair<std::string, std::string> faults[] = {
        {R"("count": 4, "type": "VEC3")", R"("count": 5, "type": "VEC3")"},
        {R"("count": 4, "type": "VEC3")", R"("count": 3, "type": "VEC3")"},
        {R"("count": 4, "type": "VEC3")", R"("count": 4611686018427387905, "type": "VEC3")"},
        {R"("count": 4, "type": "VEC4")", R"("count": 2, "type": "VEC4")"},
        {R"("count": 6)", R"("count": 5)"},
        {R"("byteOffset": 60)", R"("byteOffset": 64)"},
        {R"("bufferView": 0)", R"("bufferView": 900000000)"},
        {R"("bufferView": 1,)", ""},
        {R"("POSITION": 0)", R"("POSITION": 900000000)"},
        {R"("POSITION": 0,)", ""},
        {R"("indices": 1)", R"("indices": 900000000)"},
        {R"("material": 0)", R"("material": 1)"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("byteLength": 76)", R"("byteLength": 7600)"},
    };
    for (const auto& [right, wrong] : faults) {
        ModelFixture model;
        // Only the first match changes, which for a view's or accessor's text is the earliest in
        // the JSON.
        model.json.replace(model.json.find(right), right.size(), wrong);
        EXPECT_THAT([&] { ReadGlb(model.Encode(), "bad.glb"); }, ThrowsMessage<ContentError>(HasSubstr("bad.glb")))
            << right << " became " << wrong;
    }
}

TEST_F(Loading, AModelCutAnywhereIsNamedAndNoChangedByteCrashes) {
    const std::string whole = ModelFixture().Encode();
    // The cuts run from the empty file to one byte short of the whole, so none of them is a
    // complete model.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THAT([&] { ReadGlb(whole.substr(0, at), "cut.glb"); },
                    ThrowsMessage<ContentError>(HasSubstr("cut.glb")));
        // A changed model may still be read, for instance when the byte belongs to a position, so
        // no throw is demanded. What is demanded is that nothing but a ContentError comes out:
        // another exception would leave this try block and fail the test.
        for (char byte : {'9', '-', '\xff'}) {
            std::string changed = whole;
            changed[at] = byte;
            try {
                ReadGlb(changed, "changed.glb");
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr("changed.glb"));
            }
        }
    }
}

TEST_F(Loading, WhatIsMissingOrCutShortIsNamedWithThePlaceThatAsksForIt) {
    const std::string png = EncodePng({{1, 1}, {Color32()}});
    Mount("models/card.glb", ModelFixture().Encode());
    // Only the last byte is gone, so the file still begins as a proper PNG and the fault shows
    // only to a decoder that insists on the end.
    Mount("textures/cut.png", png.substr(0, png.size() - 1));
    Mount("atlases/ui.png", png);
    Mount("atlases/ui.json", R"({"sprites": {}})");
    // This atlas has a list but no image, while ui has both. So ui/lost fails on the sprite's name
    // and bare/any on the missing PNG, although its list lacks the sprite too.
    Mount("atlases/bare.json", R"({"sprites": {}})");
    const std::pair<std::string, std::string> cases[] = {
        {"model: lost", "models/lost.glb"},
        {"components: {MeshRenderer: {mesh: card#Lost}}", "\"Lost\""},
        {"components: {MeshRenderer: {material: {texture: lost}}}", "textures/lost.png"},
        {"components: {MeshRenderer: {material: {texture: cut}}}", "textures/cut.png"},
        {"components: {SpriteRenderer: {sprite: ui/lost}}", "\"lost\""},
        {"components: {SpriteRenderer: {sprite: bare/any}}", "atlases/bare.png"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { OpenScene("- {" + fault.first + "}"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(fault.second), HasSubstr(".yaml:1"))));
    }
}

}  // namespace
}  // namespace engine

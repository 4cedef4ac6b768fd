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
    EXPECT_EQ(turned->Position(), Vec3(3, 0, 0));
    EXPECT_NEAR(turned->Forward().x, -1, 1e-5f);
    // With no file of that name, the material is the model's own: a linear 0.216 is half of sRGB.
    EXPECT_NEAR(Named<MeshRenderer>("Card")->SharedMaterial()->color.g, 0.5f, 0.005f);
}

TEST_F(Loading, AModelThatContradictsItselfIsNamed) {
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
        model.json.replace(model.json.find(right), right.size(), wrong);
        EXPECT_THAT([&] { ReadGlb(model.Encode(), "bad.glb"); }, ThrowsMessage<ContentError>(HasSubstr("bad.glb")))
            << right << " became " << wrong;
    }
}

TEST_F(Loading, AModelCutAnywhereIsNamedAndNoChangedByteCrashes) {
    const std::string whole = ModelFixture().Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THAT([&] { ReadGlb(whole.substr(0, at), "cut.glb"); },
                    ThrowsMessage<ContentError>(HasSubstr("cut.glb")));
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
    Mount("textures/cut.png", png.substr(0, png.size() - 1));
    Mount("atlases/ui.png", png);
    Mount("atlases/ui.json", R"({"sprites": {}})");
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

/*
 * Builds props from short YAML texts and checks the resulting models, or the complaint when a text
 * is wrong. Build writes its parts to the prop "yard", which may use other props that a test wrote
 * before it. Geometry is mostly judged on the flattened mesh, where nodes and copies are merged,
 * while the node test looks at the model's nodes themselves.
 */
#include <gmock/gmock.h>

#include "bake/Files.h"
#include "bake/Workshop.h"
#include "bake/mesh/Glb.h"
#include "bake/mesh/Shapes.h"
#include "bake/scenery/Scenery.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SceneryTest : public Workshop {
protected:
    SceneryTest() {
        WriteFile(folders.art / "scenery-palette.yaml", "main: '#ff0000'\nblue: '#0000ff'\nshadow: '#00000080'\n");
    }

    /// The first line of `parts` is line 3 of the file.
    std::filesystem::path WriteProp(const std::string& name, const std::string& parts) {
        // The same name overwrites the earlier file, so a test can build "yard" many times, each
        // time from its new parts alone.
        const std::filesystem::path file = folders.art / "models/props" / (name + ".yaml");
        WriteFile(file, "kind: scenery\nparts:\n" + parts);
        return file;
    }

    Model Build(const std::string& parts) { return BuildScenery(WriteProp("yard", parts), folders); }

    // A build that succeeds gives "none", which lets a test expect success in the same way as a
    // complaint.
    std::string Complaint(const std::string& parts) try {
        Build(parts);
        return "none";
    } catch (const std::exception& error) {
        return error.what();
    }
};

TEST_F(SceneryTest, ABadPartIsNamedByFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{box: [1, 1, 1], colour: main}", "colour"},
        {"{box: [1, 1, 1], color: mauve}", "mauve"},
        {"{box: [1, 1, 1], color: main*bright}", "main*bright"},
        {"{box: [1, 1, 1], colors: {mian: blue}}", "mian"},
        {"{box: [1, 1, 1], disc: 2}", "one shape"},
        {"{disc: 1, sides: 0}", "sides"},
        {"{disc: 1, count: 0}", "count"},
        {"{beam: [[0, 0, 0]]}", "beam"},
        {"{use: gnome}", "gnome"},
        {"{text: fuel}", "'f'"},
        {"{disc: 1, count: 3, scatter: [2, 2], clear: 9}", "no room"},
    };
    for (const auto& [part, word] : cases) {
        EXPECT_THAT(Complaint("- {disc: 1}\n- " + part), AllOf(HasSubstr("yard.yaml:4"), HasSubstr(word))) << part;
    }
}

TEST_F(SceneryTest, APropThatContainsItselfIsRefusedButOneUsedTwiceIsNot) {
    WriteProp("post", "- {disc: 1}");
    EXPECT_EQ(Complaint("- {use: post}\n- {use: post}"), "none");

    WriteProp("shed", "- {disc: 1}\n- {use: yard}");
    EXPECT_THAT(Complaint("- {use: shed}"), AllOf(HasSubstr("shed.yaml:4"), HasSubstr("'yard' contains itself")));
}

TEST_F(SceneryTest, SolidsFaceOutwardsAlsoWhenMirrored) {
    // Volumes of one solid: the tapered box is a pyramid, 2 * 3 * 2 / 3 = 4, and the beam is 4 *
    // 0.5 * 0.5 = 1. The ball has coarse facets, so it holds less than the 4.19 of a true sphere.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [2, 3, 2], taper: 0", 4},
        {"prism: [[0, 0], [2, 0], [0, 2]], depth: 3", 6},
        {"beam: [[0, 0, 0], [0, 4, 0]], width: 0.5", 1},
        {"ball: [2, 2, 2]", 2.536f},
    };
    for (const auto& [shape, volume] : cases) {
        // Mirroring adds a second solid, hence twice the volume. If its triangles were left inside
        // out, its volume would count as negative and the sum would come to about 0.
        const Mesh mesh = Build("- {at: [5, 5, 0], mirror: x, " + shape + "}").Flattened();
        EXPECT_NEAR(SignedVolume(mesh), 2 * volume, 0.01f) << shape;
    }
}

TEST_F(SceneryTest, CopiesTakeTheirColoursInTurnAndLeaveTheirNeighboursAlone) {
    WriteProp("tile", "- {patch: [1, 1], color: main}");
    // The two copies stand around the centre, at x = -2 and 2, and take main and blue in turn. The
    // last tile lies at 0 and must stay red, so only the blue copy has corners beyond x = 1.
    Mesh mesh = Build("- {use: tile, count: 2, step: [4, 0], colors: {main: [main, blue]}}\n- {use: tile}").Flattened();

    ASSERT_EQ(mesh.triangles.size(), 6u);
    mesh.ForEachVertex([](const Vertex& vertex) {
        EXPECT_EQ(vertex.color, vertex.position.x > 1 ? (Color{0, 0, 1, 1}) : (Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(vertex.normal.y, 1);
    });
}

TEST_F(SceneryTest, AScatterKeepsClearOfTheCentreAndFollowsItsSeed) {
    const auto scatter = [&](int seed) {
        return Build(
            fmt::format("- {{disc: 0.1, at: [3, 0], count: 40, scatter: [20, 20], clear: 6, seed: {}}}", seed));
    };
    // The distance counts from the prop's origin, although the part is placed at 3, 0. A disc of
    // 0.1 may reach in from 6 to 5.9, and the rest allows for rounding.
    scatter(1).Flattened().ForEachVertex([](const Vertex& vertex) { EXPECT_GT(glm::length(vertex.position), 5.89f); });
    EXPECT_EQ(EncodeGlb(scatter(1)), EncodeGlb(scatter(1)));
    EXPECT_NE(EncodeGlb(scatter(1)), EncodeGlb(scatter(2)));
}

TEST_F(SceneryTest, ANodeTurnsAboutItsOwnPivotAndLeavesItsShadowOnTheGround) {
    const Model model = Build("- {node: Roller, ball: [1, 1, 1], at: [0, 2, 0], count: 2, step: [6, 0], shadow: true}");

    // The first node holds what belongs to no named node, here the shadows; the two rollers follow
    // it.
    ASSERT_EQ(model.nodes.size(), 3u);
    EXPECT_EQ(model.nodes[2].name, "Roller2");
    EXPECT_EQ(model.nodes[2].position, Vec3(3, 2, 0));
    // The mesh is centred on its node's own origin, so turning the node spins the ball in place
    // instead of swinging it around the prop.
    EXPECT_LT(glm::length(model.nodes[2].mesh.Bounds().Center()), 1e-4f);
    EXPECT_THAT(model.nodes[0].mesh.Materials(), testing::ElementsAre("shade"));
    EXPECT_LT(model.nodes[0].mesh.Bounds().max.y, 0.01f);
}

}  // namespace
}  // namespace bake

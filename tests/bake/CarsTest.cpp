/*
 * Checks car baking at three depths: hull and outline geometry straight from the cars functions,
 * small YAML cars built in a workshop's folders, and finished .glb files that lie beside the test
 * program. CarSource writes the finishes and the wheel that its cars refer to, and BuildModel
 * turns the YAML into a Model. Baked flattens a finished file's node tree into paths, which the
 * naming and budget checks look up. The last fixture loads a baked car into an engine scene to see
 * which way its parts face.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "bake/Files.h"
#include "bake/Solidity.h"
#include "bake/Workshop.h"
#include "bake/cars/Hull.h"
#include "bake/cars/Outline.h"
#include "bake/cars/Skin.h"
#include "bake/mesh/Glb.h"
#include "bake/mesh/Models.h"
#include "bake/mesh/Shapes.h"
#include "support/EngineTest.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

cars::HullDesign PlainHull() {
    cars::HullDesign design;
    design.sections = {{2, 0.2f, 1, 1.1f, 0.9f}, {0, 0.2f, 1.2f, 1.3f, 1}, {-2.2f, 0.3f, 1.2f, 1.2f, 1}};
    design.arches.emplace();
    return design;
}

Mesh Whole(const cars::HullDesign& design) {
    cars::Hull hull = cars::BuildHull(design, {});
    return hull.skin.Append(hull.lining).AddMirrorImage();
}

TEST(Hull, IsClosedAndFacesOutwards) {
    cars::HullDesign openWheeled = PlainHull(), pickup = PlainHull();
    openWheeled.arches.reset();
    pickup.hollow = Vec3(-0.4f, -2, 1);
    for (const cars::HullDesign& design : {PlainHull(), openWheeled, pickup}) {
        const Mesh mesh = Whole(design);
        EXPECT_EQ(OpenEdges(mesh), 0);
        EXPECT_EQ(InwardNormals(mesh), 0);
        // A closed mesh turned inside out would have a negative volume, so this covers the facing
        // of the whole as well as its size, 6 to 9.
        EXPECT_NEAR(SignedVolume(mesh), 7.5f, 1.5f);
    }
}

TEST(Hull, LeavesRoomForTheTyres) {
    const Mesh mesh = Whole(PlainHull());
    const cars::Axles axles;
    for (float z : {axles.base / 2, -axles.base / 2}) {
        // Rays fan out from the hub around the x axis, from 80 degrees one way through straight up
        // to 80 the other. Tens are exact in a float, so 80 itself is cast: 17 rays to a wheel.
        for (float degrees = -80; degrees <= 80; degrees += 10) {
            const Vec3 hub(axles.track / 2, axles.radius, z);
            const auto hit = cars::Cast(mesh, {hub, engine::FromEuler({degrees, 0, 0}) * engine::worldUp});
            ASSERT_TRUE(hit);
            EXPECT_GT(glm::distance(hit->position, hub), axles.radius) << degrees;
        }
    }
}

class CarSource : public Workshop {
protected:
    CarSource() {
        // lamp is the one finish whose material has another name, so a test can pick out its
        // triangles as glow.
        std::string finishes = "finishes:\n  lamp: {material: glow}\n";
        for (const char* name : {"paint", "lining", "rim", "barrel", "disc", "tyre", "caliper", "shadow"}) {
            finishes += fmt::format("  {0}: {{material: {0}}}\n", name);
        }
        WriteFile(folders.art / "car-finishes.yaml", finishes);
        WriteFile(folders.art / "models/wheels/plain.yaml", "kind: wheel\n");
    }

    /// `dressing` begins on line 4.
    Model Build(const std::string& dressing) {
        const std::filesystem::path file = folders.art / "models/cars/tub.yaml";
        WriteFile(file,
                  "kind: car\nwheel: plain\nhull: {sections: [[2, 0.2, 1, 1, 1], [-2, 0.2, 1, 1, 1]]}\n" + dressing);
        return BuildModel(file, folders);
    }

    // A build that succeeds gives "none", which matches no expected text, so a fault that goes
    // unnoticed fails the test.
    std::string Complaint(const std::string& dressing) try {
        Build(dressing);
        return "none";
    } catch (const std::exception& error) {
        return error.what();
    }
};

TEST(Outline, FallsIntoConvexPiecesThatNoTwoCanJoin) {
    const auto isConvex = [](const cars::Outline& piece) {
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vec2 before = piece[(i + piece.size() - 1) % piece.size()], after = piece[(i + 1) % piece.size()];
            // Three corners in a row that turn clockwise have a negative area. Corners on one
            // straight line give 0 and pass.
            if (SignedArea(std::array{before, piece[i], after}) < 0) return false;
        }
        return true;
    };
    const cars::Outline ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    const cars::Outline rust = cars::Frayed(cars::Rounded(cars::Rectangle({0, 0}, {0.9f, 0.5f}), 0.1f, 3), 0.03f);
    for (const cars::Outline& outline : {ell, rust}) {
        const std::vector<cars::Outline> pieces = cars::ConvexPieces(outline);
        float area = 0;
        for (const cars::Outline& piece : pieces) {
            EXPECT_TRUE(isConvex(piece));
            area += SignedArea(piece);
        }
        EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-4f);
        // Two pieces with a corner in common that together fill their hull would make one convex piece.
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const cars::Outline &a = pieces[i], &b = pieces[j];
                if (std::ranges::none_of(a, [&](Vec2 corner) { return std::ranges::count(b, corner) > 0; })) continue;
                std::vector<Vec2> both(a.begin(), a.end());
                both.insert(both.end(), b.begin(), b.end());
                // Split the L into a slab of 3 by 1 and a post of 1 by 2, and their common hull
                // has area 7 against 5, so they cannot join. Equal areas would mean that they
                // could.
                EXPECT_GT(SignedArea(ConvexHull(both)), SignedArea(a) + SignedArea(b) + 1e-6f)
                    << "pieces " << i << " and " << j;
            }
        }
    }
}

TEST_F(CarSource, APatchLiesJustAboveTheEndThatItsViewSees) {
    Mesh lamps = Build("patches: [{view: rear, box: [0.4, 0.6, 0.2, 0.1], finish: lamp}]").Flattened(), body = lamps;
    std::erase_if(lamps.triangles, [](const Triangle& triangle) { return triangle.material != "glow"; });
    std::erase_if(body.triangles, [](const Triangle& triangle) { return triangle.material != "paint"; });

    float area = 0;
    for (const Triangle& triangle : lamps.triangles) area += triangle.Area();
    // The last two numbers of the box are its size, and the patch appears on both sides: 2 * 0.2 *
    // 0.1 = 0.04.
    EXPECT_NEAR(area, 2 * 0.2f * 0.1f, 0.001f);
    for (float x : {-0.4f, 0.4f}) {
        const engine::Ray fromBehind{{x, 0.6f, -5}, engine::worldForward};
        // Both are seen from behind, so the patch, being nearer, has the smaller z. value() throws
        // on a miss, which fails the test.
        const float gap =
            cars::Cast(body, fromBehind).value().position.z - cars::Cast(lamps, fromBehind).value().position.z;
        EXPECT_THAT(gap, AllOf(testing::Gt(0.002f), testing::Lt(0.01f)));
    }
}

TEST_F(CarSource, GivesTheSameBytesTwice) {
    const std::string dressing = "patches: [{view: top, box: [0.4, 1, 0.3, 0.3], ragged: 0.02, finish: lamp}]";
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(EncodeGlb(Build(dressing)) == EncodeGlb(Build(dressing)));
}

TEST_F(CarSource, AFaultNamesItsFile) {
    const std::array<std::string, 3> cases[] = {
        {"patches: [{view: top}]", "tub.yaml:4", "needs a box"},
        {"cabin: {sections: [[2, 1, -1, 1], [1, 1, -1, 1]]}", "tub.yaml:4", "from the bottom up"},
        {"patches: [{view: side, box: [0, 5, 1, 1], finish: lamp}]", "tub.yaml", "misses the body"},
        {"solids: [{box: [1, 1, 1], finish: velvet}]", "tub.yaml", "velvet"},
    };
    for (const auto& [dressing, where, what] : cases)
        EXPECT_THAT(Complaint(dressing), AllOf(HasSubstr(where), HasSubstr(what)));
}

/// One of the game's own models, as the build baked it.
struct Baked {
    explicit Baked(const std::filesystem::path& path) {
        std::string error, warning;
        EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path)) << error;
        for (int node : file.scenes.at(0).nodes) Visit(file.nodes[node], "");
    }

    void Visit(const tinygltf::Node& node, const std::string& parent) {
        // Roots come with an empty parent and children with a trailing slash, giving paths such as
        // Skeleton/Chassis/Body.
        const std::string path = parent + node.name;
        paths.push_back(path);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : file.meshes[node.mesh].primitives) {
                slots[path].push_back(file.materials[primitive.material].name);
                // Meshes directly under a Parts node keep their slots but stay out of the stock
                // counts.
                if (parent.ends_with("Parts/")) continue;
                ++stockDrawCalls;
                stockTriangles += file.accessors[primitive.indices].count / 3;
            }
        }
        for (int child : node.children) Visit(file.nodes[child], path + "/");
    }

    tinygltf::Model file;
    std::vector<std::string> paths;
    std::map<std::string, std::vector<std::string>> slots;
    int stockDrawCalls = 0;
    size_t stockTriangles = 0;
};

std::filesystem::path BakedAssets() {
    // Found from the running program's own path, so the working directory does not matter. Reading
    // /proc ties this to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

TEST(BakedCars, KeepTheirNodesTheirSlotsAndTheirBudgets) {
    const std::vector<std::filesystem::path> files = FilesBelow(BakedAssets() / "models/cars", ".glb");
    // With no files the loop below would check nothing and pass.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.string());
        Baked car(path);
        const bool isRival = path.parent_path().filename() == "rivals",
                   isMotorcycle = car.slots.contains("Skeleton/Frame/Chassis/Body");
        const std::string chassis = isMotorcycle ? "Skeleton/Frame/Chassis/" : "Skeleton/Chassis/";
        EXPECT_LE(car.stockTriangles, 6000u);
        EXPECT_LE(car.stockDrawCalls, isRival ? 8 : 16);
        // operator[] gives a missing path an empty list, so a renamed node fails the match here
        // instead of throwing. The order of the slots counts too.
        EXPECT_THAT(car.slots[isRival ? "Chassis" : chassis + "Body"], ElementsAre("paint", "trim", "glow"));
        if (isRival) continue;
        for (const char* part : {"Scoop", "Splitter", "Skirts", "Extra"}) {
            EXPECT_EQ(car.slots[chassis + "Parts/" + part].size(), 1u) << part;
        }
        EXPECT_THAT(car.slots[chassis + "Windows"], ElementsAre("glass"));
        EXPECT_THAT(car.paths, IsSupersetOf({chassis + "SpoilerMount", chassis + "ExhaustL", chassis + "ExhaustR"}));
        const char* wheel = isMotorcycle ? "Skeleton/Frame/Front" : "Wheels/SteerFL/FL";
        EXPECT_THAT(car.slots[wheel + std::string("/Holder/Wheel/Rim")], ElementsAre("rim"));
        EXPECT_THAT(car.slots[wheel + std::string("/Holder/Wheel/Rim/Tyre")], ElementsAre("tyre"));
    }
}

class CarInAScene : public engine::EngineTest {
protected:
    CarInAScene() : EngineTest(BakedAssets()) {}
};

TEST_F(CarInAScene, HasEachWheelOnItsOwnSideAndFacingOutwards) {
    OpenScene("[{name: Car, model: cars/pebble}]");
    // side is the sign of x that a wheel should have. Multiplying by it lets -0.7 on the left pass
    // as 0.7, and the holder's right must point away from the car on both sides.
    for (const auto& [name, side] : {std::pair("FL", -1.0f), {"FR", 1.0f}, {"RL", -1.0f}, {"RR", 1.0f}}) {
        const engine::Transform& holder = *Named(name)->transform->Find("Holder");
        EXPECT_GT(holder.Position().x * side, 0.5f) << name;
        EXPECT_NEAR(holder.Right().x, side, 1e-4f) << name;
    }
    // The exhaust's forward is the car's backward, -z.
    EXPECT_NEAR(Named("ExhaustL")->transform->Forward().z, -1, 1e-4f);
}

}  // namespace
}  // namespace bake

/*
 * Turns design files into trees of named nodes for cars, rivals, loose wheels and loose spoilers.
 * A full car keeps its body, windows, parts, rims, tyres and calipers in nodes of their own. A
 * rival instead folds parts, spoiler and glass into one body and writes its colours into the
 * vertices. Both sort triangles by material through `Extract`, which takes them out of the mesh it
 * is given, so the order of the steps matters and callers pass a copy where the whole mesh is
 * still needed.
 */
#include "bake/cars/CarModels.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/cars/Coachwork.h"
#include "bake/cars/Wheel.h"
#include "engine/assets/Fields.h"

namespace bake {
namespace {

using namespace cars;

constexpr int rivalWheelSegments = 14;
constexpr int motorcycleWheelSegments = 24;

struct SpoilerDesign {
    std::string kind;
    std::vector<Solid> solids;

    void Describe(auto& fields) {
        fields("kind", kind);
        fields("solids", solids);
    }
};

struct RivalDesign {
    std::string kind;
    std::string car;
    std::string wheel;
    std::string spoiler;
    std::vector<std::string> parts;
    /// A rival is drawn without the materials that a player chooses; these colours stand in for them.
    Color rimColor;
    Color glassColor{0.2f, 0.33f, 0.5f};

    void Describe(auto& fields) {
        fields("kind", kind);
        fields("car", car);
        fields("wheel", wheel);
        fields("spoiler", spoiler);
        fields("parts", parts);
        fields("rimColor", rimColor);
        fields("glassColor", glassColor);
    }
};

/// One of the places where a wheel goes.
struct Corner {
    std::string name;
    /// 1 on the right, and 1 at the front; -1 on the left and at the rear.
    float side;
    float end;

    // A track of 1.6, a base of 2.6 and a radius of 0.33 put `FL` at (-0.8, 0.33, 1.3). A track of
    // 0 puts the wheel on the centre line.
    Vec3 Hub(const Axles& axles) const { return {side * axles.track / 2, axles.radius, end * axles.base / 2}; }
    Vec3 WheelScale(const Axles& axles) const {
        // Wheels are built with a radius of 1 and a width of `wheelWidth`, so the radius scales
        // them as it is and the width must be divided. Front and rear tyres may differ in width.
        return {(end > 0 ? axles.widths.x : axles.widths.y) / wheelWidth, axles.radius, axles.radius};
    }
};

const Corner corners[] = {{"FL", -1, 1}, {"FR", 1, 1}, {"RL", -1, -1}, {"RR", 1, -1}};

template <class Design>
Design Read(const std::filesystem::path& file) {
    Design design;
    engine::ReadRecord(engine::Data::Parse(ReadFile(file), file.string()), design);
    return design;
}

template <class Design>
Design ReadNamed(const Folders& folders, std::string_view folder, const std::string& name) {
    // The wheel `sport` is read from `art/models/wheels/sport.yaml`.
    return Read<Design>(folders.art / "models" / folder / (name + ".yaml"));
}

/// Moves the triangles of one material out of `mesh`.
Mesh Extract(Mesh& mesh, std::string_view material) {
    // Sorts the wanted material to the end and returns that tail. Being stable, it keeps the order
    // of the triangles within both groups. Without a match the tail is empty and `mesh` stays as
    // it was.
    const auto rest =
        std::ranges::stable_partition(mesh.triangles, [&](auto& each) { return each.material != material; });
    Mesh taken{{rest.begin(), rest.end()}};
    mesh.triangles.erase(rest.begin(), rest.end());
    return taken;
}

/// Content finds a material by its slot's number, so the order is the same on every car.
Mesh InSlotOrder(Mesh mesh) {
    Mesh ordered;
    for (const char* material : {"paint", "trim", "glow"}) ordered.Append(Extract(mesh, material));
    // What is left, of any other material, follows in its old order.
    return ordered.Append(mesh);
}

void MergeIntoTrim(Mesh& mesh, std::string_view material, Color color) {
    // The colour moves into the vertices because the triangles lose their own material on the next
    // line. White leaves the vertices as they are.
    Mesh merged = Extract(mesh, material).ForEachVertex([&](Vertex& vertex) { vertex.color = vertex.color * color; });
    for (Triangle& triangle : merged.triangles) triangle.material = "trim";
    mesh.Append(merged);
}

Node ShadowNode(const Mesh& body, const Axles& axles, const Finishes& finishes) {
    engine::Bounds footprint = body.Bounds();
    // Reaches to the outer sides of the rear tyres: a track of 1.6 and tyres 0.3 wide give 0.95 to
    // each side. A motorcycle has no track and keeps the width of its body.
    footprint.max.x = axles.track > 0 ? (axles.track + axles.widths.y) / 2 : footprint.max.x;
    footprint.min.x = -footprint.max.x;
    return {"Shadow", BuildShadow(footprint, finishes)};
}

void AddExhaustPoints(Node& chassis, std::span<const Vec3> mouths) {
    // `minmax` must not be given an empty range. A single exhaust serves as both left and right.
    if (mouths.empty()) return;
    const auto [left, right] = std::ranges::minmax(mouths, {}, &Vec3::x);
    chassis.Add({.name = "ExhaustL", .position = left, .rotation = {0, 180, 0}});
    chassis.Add({.name = "ExhaustR", .position = right, .rotation = {0, 180, 0}});
}

// Takes the coachwork by value, since the glass is pulled out of its body while the caller still
// needs that body whole for the shadow.
Node ChassisNode(const CarDesign& design, Coachwork car) {
    Node chassis{"Chassis"};
    // Must come before the body is put in slot order, or the glass would be in both nodes.
    const Mesh windows = Extract(car.body, "glass");
    chassis.Add({"Body", InSlotOrder(car.body)});
    chassis.Add({"Windows", windows});
    chassis.Add({.name = "SpoilerMount", .position = design.spoilerMount, .scale = Vec3(design.spoilerScale)});
    AddExhaustPoints(chassis, design.exhausts);
    Node& parts = chassis.Add({"Parts"});
    for (const auto& [name, mesh] : car.parts) parts.Add({name, InSlotOrder(mesh)});
    return chassis;
}

/// What is of the tyre's material is a renderer of its own below the rim, so that it can warm up while the rim keeps
/// its colour: the car dresses only the wheel's own children. The wheel still takes two draw calls.
Node RimNode(Mesh wheel) {
    // The tyre must be out before the rest of the wheel is moved into the rim.
    Mesh tyre = Extract(wheel, "tyre");
    return {.name = "Rim", .mesh = std::move(wheel), .children = {{"Tyre", std::move(tyre)}}};
}

/// The node that spins, over the holder that fits a wheel of radius 1 to this corner.
Node SpinningNode(const Corner& corner, const Axles& axles, const Mesh& wheel) {
    Node spinning{corner.name};
    // A wheel on the left is turned half round so that its outer face still points outwards. The
    // turn and the scale sit on the holder, which leaves the spinning node free of both. Each
    // `Add` returns the new child, so the chain nests instead of adding siblings.
    spinning.Add({.name = "Holder", .rotation = {0, corner.side < 0 ? 180 : 0, 0}, .scale = corner.WheelScale(axles)})
        .Add({"Wheel"})
        .Add(RimNode(wheel));
    return spinning;
}

Node WheelsNode(const Axles& axles, const Mesh& wheel, const Mesh& caliper) {
    Node wheels{"Wheels"};
    Mesh rearCalipers;
    for (const Corner& corner : corners) {
        // Mirrored for the left side, where a half turn would also swap front and back. `Scale`
        // changes the mesh in place, hence the copy.
        Mesh fitted = Mesh(caliper).Scale(corner.WheelScale(axles) * Vec3(corner.side, 1, 1));
        Node spinning = SpinningNode(corner, axles, wheel);
        if (corner.end > 0) {
            // The caliper hangs beside the spinning node, so it steers with the wheel but does not
            // turn with it.
            wheels.Add({.name = "Steer" + corner.name,
                        .position = corner.Hub(axles),
                        .children = {spinning, {"Caliper", fitted}}});
        } else {
            spinning.position = corner.Hub(axles);
            wheels.Add(spinning);
            // The hub brought down to y = 0, the ground below the wheel.
            wheels.Add({.name = "Trail" + corner.name, .position = corner.Hub(axles) * Vec3(1, 0, 1)});
            // Rear calipers neither steer nor spin, so they are moved to their hubs and share one
            // mesh.
            rearCalipers.Append(fitted.Move(corner.Hub(axles)));
        }
    }
    wheels.Add({"RearCalipers", rearCalipers});
    return wheels;
}

/// A motorcycle leans and lifts with its wheels, and turns about its rear axle when it does a wheelie.
Node MotorcycleFrame(Node chassis, const Axles& axles, const Mesh& wheel) {
    const Corner front{"Front", 1, 1}, rear{"Rear", 1, -1};
    // The origin is the rear hub, so turning this node is a wheelie. Its children are shifted back
    // by as much to stay in place: with a hub at (0, 0.3, -0.7), the chassis goes to (0, -0.3,
    // 0.7).
    Node frame{.name = "Frame", .position = rear.Hub(axles)};
    chassis.position = -frame.position;
    frame.Add(std::move(chassis));
    for (const Corner& corner : {front, rear}) {
        frame.Add(SpinningNode(corner, axles, wheel)).position = corner.Hub(axles) - frame.position;
    }
    return frame;
}

}  // namespace

std::filesystem::path CarFinishesFile(const Folders& folders) {
    return folders.art / "car-finishes.yaml";
}

Model BuildCarModel(const std::filesystem::path& source, const Folders& folders) {
    const auto finishes = Read<Finishes>(CarFinishesFile(folders));
    const auto design = Read<CarDesign>(source);
    const auto wheel = ReadNamed<WheelDesign>(folders, "wheels", design.wheel);
    const Coachwork car = BuildCoachwork(design, finishes);
    const Node chassis = ChassisNode(design, car), shadow = ShadowNode(car.body, design.axles, finishes);
    // A track of 0 marks a motorcycle. Its wheels stand on the centre line and are seen from both
    // sides, hence the two faces.
    if (design.axles.track == 0) {
        const Mesh twoFaced = BuildTwoFacedWheel(wheel, finishes, motorcycleWheelSegments);
        return {{{.name = "Skeleton", .children = {MotorcycleFrame(chassis, design.axles, twoFaced)}}, shadow}};
    }
    return {{{.name = "Skeleton", .children = {chassis}},
             WheelsNode(design.axles, BuildWheel(wheel, finishes), BuildCaliper(finishes)),
             shadow}};
}

Model BuildRivalModel(const std::filesystem::path& source, const Folders& folders) {
    const auto finishes = Read<Finishes>(CarFinishesFile(folders));
    const auto rival = Read<RivalDesign>(source);
    auto design = ReadNamed<CarDesign>(folders, "cars", rival.car);
    // A rival is seen from too far off for its seams, or the depth of its spokes, to show.
    std::erase_if(design.dressing.patches, [](const Patch& patch) { return patch.finish == "seam"; });

    Coachwork car = BuildCoachwork(design, finishes);
    for (const std::string& part : rival.parts) {
        // Looking up an unknown name with `[]` would quietly add an empty mesh, so a misspelt part
        // has to be caught first.
        if (!car.parts.contains(part)) throw std::runtime_error(fmt::format("{} has no part '{}'", rival.car, part));
        car.body.Append(car.parts[part]);
    }
    if (!rival.spoiler.empty()) {
        Mesh spoiler = BuildSolids(ReadNamed<SpoilerDesign>(folders, "spoilers", rival.spoiler).solids, finishes);
        // The same scale and place that a full car gives to its `SpoilerMount` node, here applied
        // to the vertices.
        car.body.Append(spoiler.Scale(Vec3(design.spoilerScale)).Move(design.spoilerMount));
    }
    // Comes after the parts and the spoiler are in, so that their glass is coloured too, and
    // before the slot order, so that it is sorted as trim.
    MergeIntoTrim(car.body, "glass", rival.glassColor);
    Node chassis{"Chassis", InSlotOrder(car.body)};
    AddExhaustPoints(chassis, design.exhausts);

    auto wheelDesign = ReadNamed<WheelDesign>(folders, "wheels", rival.wheel);
    for (Spokes& spokes : wheelDesign.spokes) spokes.depth = 0;
    Mesh wheel = BuildTwoFacedWheel(wheelDesign, finishes, rivalWheelSegments);
    MergeIntoTrim(wheel, "rim", rival.rimColor);
    MergeIntoTrim(wheel, "tyre", Color::white);
    // All four wheels share this mesh, so they all take the width of a front tyre.
    wheel.Scale(corners[0].WheelScale(design.axles));

    Model model{{chassis, ShadowNode(car.body, design.axles, finishes)}};
    // No holder turns the left wheels round, since both faces of this wheel are finished.
    for (const Corner& corner : corners) model.nodes.push_back({corner.name, wheel, corner.Hub(design.axles)});
    return model;
}

Model BuildWheelModel(const std::filesystem::path& source, const Folders& folders) {
    return {{RimNode(BuildWheel(Read<WheelDesign>(source), Read<Finishes>(CarFinishesFile(folders))))}};
}

Model BuildSpoilerModel(const std::filesystem::path& source, const Folders& folders) {
    return {{{"Wing", BuildSolids(Read<SpoilerDesign>(source).solids, Read<Finishes>(CarFinishesFile(folders)))}}};
}

}  // namespace bake

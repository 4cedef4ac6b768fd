/*
 * Builds a model from a scenery file by walking its tree of parts. BuildFile, BuildPart and
 * BuildContents call one another on the way down, each copy of a part with a Setting of its own,
 * and hand back meshes that are already in the model's space. Meshes of named nodes and ground
 * shadows leave that path and gather in the Assembler. Assemble joins what is left with the
 * shadows as the first node.
 */
#include "bake/scenery/Scenery.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/scenery/Forms.h"
#include "bake/scenery/Layout.h"
#include "bake/scenery/Shading.h"

namespace bake::scenery {
namespace {

/// No camera gets low enough to see an underside below this height.
constexpr float lowestCamera = 0.5f;

/// What a part inherits from the parts round it.
struct Setting {
    // Each copy of a part owns a whole palette, so colours it changes reach the parts inside it
    // but not its neighbours.
    Palette palette;
    Mat4 pose{1};
    Dice dice{0};
    size_t index = 0;
    float brightness = 1;
    std::string material{litMaterial};
    // Turns false inside any part that states `shadow`, whichever way.
    bool mayCastShadows = true;
};

/// An error that already names its file and line.
struct LocatedError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The list must not be empty. Without shuffle the copies take turns: index 3 in a list of 2 gives
// the second colour. A shuffled choice uses up a draw from the setting's dice.
Color Choose(const ColorChoice& choice, bool shuffle, Setting& setting) {
    return setting.palette.Mix(choice[shuffle ? setting.dice.Below(choice.size()) : setting.index % choice.size()]);
}

// `outer` is a copy, so it can take on this copy's dice and index for choosing the colours.
// `inner` is split off before those draws and starts with the dice untouched.
Setting Enter(const Part& part, const Copy& copy, Setting outer, Dice dice) {
    outer.dice = dice;
    outer.index = copy.index.value_or(outer.index);
    Setting inner = outer;
    // Recipes are mixed from the outer palette, so that `leaf: leaf*0.9` means what it says.
    for (const auto& [name, choice] : part.colors) {
        outer.palette.Mix(name);  // Refuses a misspelt name.
        inner.palette.Set(name, Choose(choice, part.shuffle, outer));
    }
    inner.pose *= copy.pose;
    inner.brightness *= copy.brightness;
    // The part's own shadow covers all inside it, so parts further in must not add a second one.
    inner.mayCastShadows &= !part.shadow.has_value();
    if (!part.material.empty()) inner.material = part.material;
    return inner;
}

Mesh PlacedForm(const Part& part, Setting& setting) {
    Paints paints;
    if (!part.color.empty()) paints.color = Choose(part.color, part.shuffle, setting);
    // Without a `top` the colour already chosen is used again. Choosing anew could give another
    // one when shuffled.
    paints.top = part.top.empty() ? paints.color : Choose(part.top, part.shuffle, setting);
    for (const std::string& band : part.bands) paints.bands.push_back(setting.palette.Mix(band));

    // The pose already holds those of all the parts round this one, so this leads straight to the
    // model's space.
    Mesh mesh = BuildForm(part.form, paints, setting.dice).Transform(setting.pose);
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.color = Brightened(vertex.color, setting.brightness); });
    for (Triangle& triangle : mesh.triangles) triangle.material = setting.material;
    // Runs on one form at a time, so each is darkened towards its own foot and not that of the
    // group.
    if (setting.material == litMaterial) Occlude(mesh);
    return mesh;
}

/// `mesh` is in the model's space, and stays where it is.
Node PivotedNode(std::string name, Mesh mesh, const Mat4& pose) {
    const glm::mat3 axes(pose);
    Node node{.name = std::move(name),
              .position = pose[3],
              .rotation = engine::ToEuler(engine::LookRotation(axes[2], axes[1])),
              .scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])}};
    // Undoes the pose rebuilt from the node's three values, not `pose` itself. The lengths above
    // are never negative, so a mirror cannot show in them; it stays in the mesh instead. No axis
    // may have a scale of 0, or there is no inverse.
    node.mesh = std::move(mesh.Transform(glm::inverse(Pose(node.position, node.rotation, node.scale))));
    return node;
}

float Summit(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return std::max({a.position.y, b.position.y, c.position.y});
}

/// Drops what is never seen, and draws what stands before the ground, and upper layers before lower ones, so that the
/// depth test spares the hidden pixels.
void Optimise(Mesh& mesh) {
    // The underside of a box on the ground goes, while that of one raised to 2 stays.
    std::erase_if(mesh.triangles, [](const Triangle& triangle) {
        return triangle.Normal().y < -0.5f && Summit(triangle) < lowestCamera;
    });
    // All that reaches above 0 shares the key 0 and keeps its order, which the stable sort
    // ensures. Below that, a layer at -0.01 comes before one at -0.02.
    std::ranges::stable_sort(mesh.triangles, std::greater(),
                             [](const Triangle& triangle) { return std::min(Summit(triangle), 0.0f); });
}

// Serves a single model, since nodes and shadows pile up in it and Assemble moves the nodes out.
class Assembler {
public:
    explicit Assembler(const Folders& folders) : art(folders.art) {}

    Model Assemble(const std::filesystem::path& source) {
        // This has to run first, as it fills both `shadows` and `nodes`.
        Mesh body = BuildFile(source, {.palette = ReadPalette(art / "scenery-palette.yaml")});
        Optimise(body.Append(shadows));
        nodes.insert(nodes.begin(), Node{.name = "Body", .mesh = std::move(body)});
        return {std::move(nodes)};
    }

private:
    Mesh BuildFile(const std::filesystem::path& file, const Setting& setting) {
        // Only files still being built are listed, so using a file twice side by side is fine, but
        // using it inside itself would never end.
        if (std::ranges::find(openFiles, file) != openFiles.end()) {
            throw std::runtime_error(fmt::format("'{}' contains itself", file.stem().string()));
        }
        if (!std::filesystem::exists(file)) throw std::runtime_error(fmt::format("there is no {}", file.string()));
        if (!files.contains(file)) files[file] = ReadPart(file);
        openFiles.push_back(file);
        // The reference must hold while files used further in are added. A std::map leaves its
        // elements in place.
        Mesh mesh = BuildPart(files[file], setting);
        openFiles.pop_back();
        return mesh;
    }

    Mesh BuildPart(const Part& part, const Setting& outer) try {
        // Branching leaves the outer dice as they were, so a new seed changes this part and its
        // contents but not its neighbours.
        const Dice dice = outer.dice.Branch(static_cast<size_t>(part.seed));
        const std::vector<Copy> copies = LayOut(part.layout, dice);
        Mesh all;
        for (size_t i = 0; i < copies.size(); ++i) {
            Setting setting = Enter(part, copies[i], outer, dice.Branch(i));
            Mesh mesh = BuildContents(part, setting);
            // Asks `outer`, because Enter has already cleared the flag in `setting` for a part
            // with a shadow. The shadow ends up in the body even when the part is a node.
            if (part.shadow == true && outer.mayCastShadows) {
                shadows.Append(GroundShadow(mesh, setting.palette.Mix("shadow")));
            }
            if (part.node.empty()) {
                // A node's mesh is not handed back, so the haze and shadow of the parts round it
                // leave it out.
                all.Append(mesh);
            } else {
                const std::string name = copies.size() > 1 ? fmt::format("{}{}", part.node, i + 1) : part.node;
                nodes.push_back(PivotedNode(name, std::move(mesh), setting.pose));
            }
        }
        return all;
    } catch (const LocatedError&) {
        // Must come before the wider catch, so that the innermost part is the one named.
        throw;
    } catch (const std::runtime_error& error) {
        throw LocatedError(fmt::format("{}: {}", part.origin, error.what()));
    }

    Mesh BuildContents(const Part& part, Setting& setting) {
        Mesh mesh = PlacedForm(part, setting);
        if (!part.use.empty()) mesh.Append(BuildFile(FileNamed(part.use), setting));
        // Kept aside because the loop overwrites the setting's dice, and each child should branch
        // from the same ones.
        const Dice dice = setting.dice;
        for (size_t i = 0; i < part.parts.size(); ++i) {
            setting.dice = dice.Branch(i);
            mesh.Append(BuildPart(part.parts[i], setting));
        }
        // Comes last, so the form, the used file and the inner parts fade as one.
        if (!part.haze.empty()) Melt(mesh, setting.palette.Mix(part.haze));
        return mesh;
    }

    /// A name without a folder is a prop's.
    std::filesystem::path FileNamed(const std::string& name) const {
        // "tree" leads to models/props/tree.yaml, and "track/bend" to models/track/bend.yaml.
        return art / (name.find('/') == std::string::npos ? "models/props" : "models") / (name + ".yaml");
    }

    std::filesystem::path art;
    std::map<std::filesystem::path, Part> files;
    std::vector<std::filesystem::path> openFiles;
    std::vector<Node> nodes;
    Mesh shadows;
};

}  // namespace
}  // namespace bake::scenery

namespace bake {

Model BuildScenery(const std::filesystem::path& source, const Folders& folders) {
    return scenery::Assembler(folders).Assemble(source);
}

}  // namespace bake

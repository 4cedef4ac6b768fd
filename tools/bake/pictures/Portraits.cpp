/*
 * Draws the portraits listed in a YAML file, each a picture of a posed 3D model. DrawPortraits
 * fills a Portrait from the common settings and then from the entry, and hands it to Draw. Draw
 * has Posed build, prune, turn and fit the model, has Rasterise draw it with a callback that joins
 * material, decal and light, and then adds the outline. Sizes are in units until Draw multiplies
 * them by the scale; the fitted mesh is in pixels.
 */
#include "bake/pictures/Portraits.h"

#include <algorithm>

#include "bake/Files.h"
#include "bake/mesh/Models.h"
#include "bake/pictures/Rasteriser.h"
#include "engine/assets/Fields.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Data;

// As round an icon, in units.
constexpr float outlineWidth = 4;
constexpr float outlineDrop = 2.5f;

// The light is the camera's, so that every picture is lit from the top left.
const Vec3 towardsSun = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));
const Vec3 towardsEye{0, 0, -1};
const Vec3 skyColor{0.75f, 0.88f, 1};
// Together with `sunlight`, a face turned to the sun gets 0.58 + 0.5 = 1.08 of its colour, and one
// turned away 0.58. Rasterise cuts off what exceeds 1.
constexpr float ambient = 0.58f;
constexpr float sunlight = 0.5f;
constexpr float highlight = 0.45f;
constexpr float highlightSharpness = 36;
constexpr float skySheen = 0.4f;

/// How one of a model's materials looks.
struct Look {
    void Describe(engine::Fields& fields) { fields("color", color)("color2", color2)("gloss", gloss)("lit", lit); }

    Color color;
    /// Where the vertex alpha is 0.
    std::optional<Color> color2;
    float gloss = 0;
    bool lit = true;
};

struct Portrait {
    void Describe(engine::Fields& fields) {
        fields("model", model)("hide", hide)("turn", turn)("tilt", tilt)("size", size)("looks", looks)("decal", decal);
        fields.Check(!model.empty(), "needs a model");
        // Draw sets aside 15 units of each dimension, twice 4 + 2.5 + 1. A size above 16 leaves
        // about a unit or more for the model.
        fields.Check(std::min(size.x, size.y) > 4 * outlineWidth, "needs a size with room for the outline");
    }

    std::string model;
    /// Nodes to leave out.
    std::vector<std::string> hide;
    /// The model's heading, and the degrees by which the camera looks down on it.
    float turn = 0;
    float tilt = 0;
    Vec2 size{};
    /// By material. One that is left out is matte white.
    std::map<std::string, Look> looks;
    /// A texture to lay over the material `paint`.
    std::string decal;
};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// A hidden node goes with all its children, as it is erased before the descent. Names that match
// no node are ignored.
void Prune(std::vector<Node>& nodes, const std::vector<std::string>& hide) {
    std::erase_if(nodes, [&](const Node& node) { return std::ranges::count(hide, node.name) != 0; });
    for (Node& node : nodes) Prune(node.children, hide);
}

/// Turned to the camera, and as large as fits in the middle of `room`.
Mesh Posed(const Portrait& portrait, const Folders& folders, Vec2 room) {
    Model model = BuildModel(folders.art / "models" / (portrait.model + ".yaml"), folders);
    Prune(model.nodes, portrait.hide);
    Mesh mesh = model.Flattened();
    // The heading comes first, about the model's upright axis. In the other order a turned model
    // would lean sideways in the picture.
    mesh.Rotate({0, portrait.turn, 0}).Rotate({-portrait.tilt, 0, 0});
    const engine::Bounds bounds = mesh.Bounds();
    const Vec2 fit = room / Vec2(bounds.Size());
    // The smaller ratio serves all axes, which keeps the proportions: a model of 2 by 4 in a room
    // of 98 by 98 gives 49 and 24.5, and 24.5 is used.
    return mesh.Move(-bounds.Center()).Scale(Vec3(std::min(fit.x, fit.y)));
}

Vec3 UnderDecal(Vec3 paint, const Picture& decal, Vec2 uv) {
    const glm::ivec2 size(decal.width, decal.height);
    // Takes the nearest pixel. A `uv` of 1 on a decal 256 wide gives 256, one past the end, and is
    // clamped to 255.
    const glm::ivec2 place = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
    const Pixel pixel = decal.At(place.x, place.y);
    return glm::mix(paint, Vec3(pixel.r, pixel.g, pixel.b) / 255.0f, pixel.a / 255.0f);
}

Vec3 Lit(Vec3 color, Vec3 normal, float gloss) {
    const float diffuse = ambient + sunlight * std::max(0.0f, glm::dot(normal, towardsSun));
    const float facing = std::max(0.0f, glm::dot(normal, glm::normalize(towardsSun + towardsEye)));
    // The sheen is 0 where the surface faces the eye and grows towards the silhouette. The factor
    // `normal.y` keeps it to surfaces that look upwards.
    const float grazing = 1 - engine::Clamp01(glm::dot(normal, towardsEye));
    const Vec3 sky = skyColor * skySheen * grazing * grazing * engine::Clamp01(normal.y);
    return color * diffuse + gloss * (sky + highlight * std::pow(facing, highlightSharpness));
}

Picture Draw(const Portrait& portrait, const Folders& folders, const Easel& easel, float scale) {
    std::optional<Picture> decal;
    if (!portrait.decal.empty()) decal = easel.Draw(folders.art / "textures" / (portrait.decal + ".svg"), 1).picture;

    const Vec2 size = glm::round(portrait.size * scale);
    Mesh mesh = Posed(portrait, folders, size - 2 * (outlineWidth + outlineDrop + 1) * scale);
    // Posed leaves the mesh centred on the origin, while Rasterise counts from the bottom left
    // corner.
    mesh.Move(Vec3(size / 2.0f, 0));

    const Shade shade = [&](const Triangle& triangle, const Vertex& point) {
        const auto listed = portrait.looks.find(triangle.material);
        const Look look = listed == portrait.looks.end() ? Look() : listed->second;
        // An alpha of 0.25 takes a quarter of `color` and the rest from `color2`. Without a
        // `color2` both ends are equal and alpha has no effect.
        Vec3 color = glm::mix(Rgb(look.color2.value_or(look.color)), Rgb(look.color), point.color.a);
        if (decal && triangle.material == "paint") color = UnderDecal(color, *decal, point.uv);
        color *= Rgb(point.color);
        return look.lit ? Lit(color, point.normal, look.gloss) : color;
    };
    Picture picture = Rasterise(mesh, static_cast<int>(size.x), static_cast<int>(size.y), shade);
    AddOutline(picture, easel.Ink(), outlineWidth * scale, outlineDrop * scale);
    Bleed(picture);
    return picture;
}

}  // namespace

std::vector<fs::path> PortraitInputs(const Folders& folders) {
    std::vector<fs::path> inputs = ModelInputs(folders);
    std::ranges::copy(FilesBelow(folders.art / "textures", ".svg"), std::back_inserter(inputs));
    return inputs;
}

std::map<std::string, Drawing> DrawPortraits(const fs::path& file, const Folders& folders, float pixelsPerUnit) {
    const Data data = Data::Parse(ReadFile(file), file.string());
    const Easel easel(folders);
    std::map<std::string, Drawing> drawings;
    for (const Data& entry : data.Require("portraits").Members()) {
        Portrait portrait;
        // The entry is read over the common settings in the same record, so it must come second to
        // win. A fresh Portrait per entry keeps settings from leaking into the next.
        engine::Codec<Portrait>::Of(portrait).Read(data.Require("common"), {});
        engine::ReadRecord(entry, portrait);
        drawings.emplace(entry.Key(), Drawing{Draw(portrait, folders, easel, pixelsPerUnit), pixelsPerUnit, {}});
    }
    return drawings;
}

}  // namespace bake

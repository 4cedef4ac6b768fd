#pragma once

// The language of scenery files, which docs/art.md describes.

#include <filesystem>
#include <optional>

#include "bake/mesh/Mesh.h"
#include "bake/scenery/Palette.h"

namespace bake::scenery {

/// One primitive. Solids stand on their origin, but for the ball, which is centred on it.
struct Form {
    std::optional<Vec3> box;
    /// Radius and height.
    std::optional<Vec2> cylinder;
    /// Radius and height of each ring, from the foot up.
    std::vector<Vec2> lathe;
    std::optional<Vec3> ball;
    std::vector<Vec3> beam;
    std::vector<Vec2> prism;
    std::optional<Vec2> panel;
    std::optional<Vec2> patch;
    std::optional<float> disc;
    /// Inner radius, outer radius and degrees.
    std::optional<Vec3> arc;
    std::string text;

    /// The size of the top against the foot, along x and z.
    Vec2 taper{1};
    int sides = 8;
    float width = 0.1f;
    float depth = 1;
    float rough = 0;
    bool fine = false;
    bool pointed = false;
};

enum class Mirror { None, X, Z };

/// Where the copies of a part go.
struct Layout {
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    std::optional<int> layer;

    int count = 1;
    Vec3 step{0};
    std::optional<glm::ivec3> grid;
    /// The least and the greatest radius.
    std::optional<Vec2> ring;
    std::optional<Vec2> span;
    std::optional<Vec2> scatter;
    float clear = 0;
    /// Each is x, z and a heading.
    std::vector<Vec3> places;
    Mirror mirror = Mirror::None;

    float vary = 0;
    std::optional<float> spin;
};

/// Recipes for Palette::Mix, which the copies of a part take in turn.
using ColorChoice = std::vector<std::string>;

/// A form, another file or a group of parts. A whole file is a part too.
struct Part {
    /// "file:line", for errors.
    std::string origin;

    Form form;
    std::string use;
    std::vector<Part> parts;

    Layout layout;
    int seed = 0;

    ColorChoice color;
    ColorChoice top;
    std::vector<std::string> bands;
    std::map<std::string, ColorChoice> colors;
    /// The colour that the part melts into towards its foot.
    std::string haze;
    bool shuffle = false;
    std::string material;
    /// True casts one shadow for all of the part, false none; otherwise the parts inside decide.
    std::optional<bool> shadow;
    std::string node;
};

/// Both throw, naming the file and line, when it is wrong.
Part ReadPart(const std::filesystem::path& file);
Palette ReadPalette(const std::filesystem::path& file);

}  // namespace bake::scenery

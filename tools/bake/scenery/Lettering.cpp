/*
 * Draws text as a flat mesh of thick strokes. Lettering walks the characters and sets one Glyph
 * after another along x. Glyph cuts the character's entry in the table into strokes, and AddStroke
 * turns each into a ribbon of quads. All of this happens in the units of the glyph grid, and only
 * the finished line is scaled to a height of one.
 */
#include "bake/scenery/Lettering.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::scenery {
namespace {

constexpr Vec2 gridSize{4, 6};
constexpr float halfStroke = 0.7f;
// A glyph with its stroke is at most 4 + 2 * 0.7 = 5.4 wide, which leaves a gap of at least 1.
constexpr float advance = 6.4f;
/// Stops the mitre of a sharp corner from growing into a spike.
constexpr float leastMitreCosine = 0.6f;

/// A stroke is a run of points, each two digits: x, then y. Commas part the strokes.
// clang-format off
const std::map<char, std::string_view> glyphs = {
    {'A', "000516364540,0242"},   {'B', "00063645443303,3342413000"}, {'C', "461605011040"},     {'D', "00063645413000"},
    {'E', "46060040,0333"},       {'F', "460600,0333"},               {'G', "4616050110404333"}, {'H', "0006,4046,0343"},
    {'I', "2026,1030,1636"},      {'J', "4641301001"},                {'K', "0006,461340"},      {'L', "060040"},
    {'M', "0006,0623,2346,4640"}, {'N', "0006,0640,4046"},            {'O', "10010516364541301001"},
    {'P', "00063645433202"},      {'Q', "10010516364541301001,2240"}, {'R', "00063645443303,2340"},
    {'S', "46160504133342413000"}, {'T', "0646,2620"},                {'U', "060110304146"},     {'V', "0620,2046"},
    {'W', "0600,0023,2340,4046"}, {'X', "0046,0640"},                 {'Y', "062346,2320"},      {'Z', "0646,4600,0040"},
    {'0', "10010516364541301001"}, {'1', "1526,2620"},                {'2', "0636454433130200,0040"},
    {'3', "063645443313,3342413000"}, {'4', "060242,3630"},           {'5', "4606033342413000"},
    {'6', "361605011030414233,3303"}, {'7', "0646,4610"},             {'8', "13040516364544331302011030414233"},
    {'9', "103041453616050413,1343"}, {'>', "164310"},                {' ', ""}};
// clang-format on

void AddStroke(Mesh& mesh, std::string_view digits) {
    // "062346" becomes (0, 6), (2, 3), (4, 6). A stroke needs at least one point, since `last` is
    // an unsigned size less one.
    std::vector<Vec2> path;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) path.emplace_back(digits[i] - '0', digits[i + 1] - '0');

    const size_t last = path.size() - 1;
    std::vector<Vec3> left, right;
    for (size_t i = 0; i <= last; ++i) {
        // At the first point `before` is zero, and at the last `after` is, so `along` follows the
        // only segment there.
        const Vec2 before = engine::Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec2 after = engine::Normalized(path[std::min(i + 1, last)] - path[i]);
        const Vec2 along = engine::Normalized(before + after);
        // A corner must be wider than the stroke to keep its sides parallel. In "062346" the
        // cosine at the middle is 0.55, so the limit holds the half width to 0.7 / 0.6 = 1.17
        // instead of 1.26.
        const float mitre = halfStroke / std::max(glm::dot(along, i > 0 ? before : after), leastMitreCosine);
        const Vec2 centre = path[i] + along * (i == 0 ? -halfStroke : i == last ? halfStroke : 0);
        const Vec2 across = Vec2(along.y, -along.x) * mitre;
        // The ends reach half a stroke further, and on a slant would poke out of the cell.
        // Clamping keeps to the height that Lettering divides by.
        left.emplace_back(glm::clamp(centre - across, Vec2(-halfStroke), gridSize + halfStroke), 0);
        right.emplace_back(glm::clamp(centre + across, Vec2(-halfStroke), gridSize + halfStroke), 0);
    }
    for (size_t i = 1; i <= last; ++i) mesh.AddQuad(left[i - 1], left[i], right[i], right[i - 1]);
}

Mesh Glyph(char character) {
    const auto glyph = glyphs.find(character);
    if (glyph == glyphs.end()) throw std::runtime_error(fmt::format("a sign cannot show '{}'", character));
    Mesh mesh;
    for (std::string_view rest = glyph->second; !rest.empty();) {
        const std::string_view stroke = rest.substr(0, rest.find(','));
        AddStroke(mesh, stroke);
        // The last stroke has no comma after it, so the cut stops at the end of the text.
        rest.remove_prefix(std::min(stroke.size() + 1, rest.size()));
    }
    return mesh;
}

}  // namespace

Mesh Lettering(std::string_view text) {
    Mesh mesh;
    // Two characters start at -(6.4 + 4) / 2 = -5.2, and the second ends at 5.2. The size becomes
    // a float before the subtraction, so empty text does not wrap round.
    float x = -(advance * (static_cast<float>(text.size()) - 1) + gridSize.x) / 2;
    for (char character : text) {
        mesh.Append(Glyph(character).Move({x, halfStroke, 0}));
        x += advance;
    }
    return mesh.Scale(Vec3(1 / (gridSize.y + 2 * halfStroke)));
}

}  // namespace bake::scenery

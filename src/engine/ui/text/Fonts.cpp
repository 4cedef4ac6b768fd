/*
 * Glyph pictures are made on demand and packed into shared texture pages. On a miss, Picture has
 * Make turn the outline into a distance map, for which Reserve finds room, and keeps the result,
 * even an empty one for a glyph without ink.
 */
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>

#include "engine/assets/Enum.h"

namespace engine {
namespace {

/// Room for some 550 glyphs, so that one page usually serves a whole run.
constexpr IVec2 pageSize{2048, 1536};

}  // namespace

Typeface& Fonts::Face(Font font) {
    std::unique_ptr<Typeface>& face = cuts[static_cast<size_t>(font)].face;
    if (!face) face = std::make_unique<Typeface>(fmt::format("fonts/InterDisplay-{}.otf", EnumName(font)));
    return *face;
}

const GlyphPicture& Fonts::Picture(Font font, uint32_t glyph) {
    auto& pictures = cuts[static_cast<size_t>(font)].pictures;
    const auto known = pictures.find(glyph);
    return known != pictures.end() ? known->second : pictures[glyph] = Make(font, glyph);
}

GlyphPicture Fonts::Make(Font font, uint32_t glyph) {
    const std::vector<Edge> outline = Face(font).Outline(glyph, texelsPerEm);
    if (outline.empty()) return {};

    const DistanceMap map(outline, spreadTexels);
    const IVec2 topLeft = Reserve(map.size);
    // Reserve has to come first, as it may add the page that is written to here.
    pages.back()->WriteAlpha(topLeft, map.size, map.levels);

    // Texture rows run downwards while the outline's y runs upwards. With an origin of (-10, -14)
    // and a size of (60, 80), the pen lies 10 texels right of the top left and 66 below it.
    const IVec2 penTexel = topLeft + IVec2(-map.origin.x, map.origin.y + map.size.y);
    return {.page = pages.back().get(),
            .ink = {Vec2(map.origin) / texelsPerEm + spread, Vec2(map.origin + map.size) / texelsPerEm - spread},
            .uvOrigin = Vec2(penTexel) / Vec2(pageSize),
            .uvPerEm = Vec2(texelsPerEm, -texelsPerEm) / Vec2(pageSize)};
}

IVec2 Fonts::Reserve(IVec2 size) {
    // A full shelf is closed at the height of its tallest map. This comes before the check of the
    // page, since the new shelf may no longer fit there.
    if (cursor.x + size.x > pageSize.x) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || cursor.y + size.y > pageSize.y) {
        pages.push_back(Texture::MakeMask(pageSize));
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + IVec2(size.x, 0));
}

}  // namespace engine

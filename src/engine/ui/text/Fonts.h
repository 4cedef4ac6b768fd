#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Typeface.h"

namespace engine {

/// A glyph's distance map, and where it is kept.
struct GlyphPicture {
    /// Null for a glyph that shows nothing.
    const Texture* page = nullptr;
    /// Around the ink, in ems from the pen.
    Rect ink;
    /// The texture coordinates of the pen, and their change per em.
    Vec2 uvOrigin;
    Vec2 uvPerEm;
};

/// The typefaces and their glyphs, each made when it is first needed. All fonts share their pages. A service.
class Fonts {
public:
    static constexpr float texelsPerEm = 72;
    static constexpr float spreadTexels = 14;
    /// How far the maps reach beyond the ink, in ems.
    static constexpr float spread = spreadTexels / texelsPerEm;

    Typeface& Face(Font font);
    const GlyphPicture& Picture(Font font, uint32_t glyph);

private:
    struct Cut {
        std::unique_ptr<Typeface> face;
        /// Letters keep the addresses of its pictures, so it keeps each where it is, and never lets one go.
        std::unordered_map<uint32_t, GlyphPicture> pictures;
    };

    GlyphPicture Make(Font font, uint32_t glyph);
    /// Finds room on the last page, shelf by shelf, and answers with its top left.
    IVec2 Reserve(IVec2 size);

    std::array<Cut, 4> cuts;
    std::vector<std::unique_ptr<Texture>> pages;
    IVec2 cursor;
    int shelfHeight = 0;
};

}  // namespace engine
